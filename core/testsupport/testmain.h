#pragma once
// One test executable per subsystem: each test class registers itself here, and main() runs
// the class named on the command line (CTest starts one class per case) or all of them.
#include <QObject>
#include <functional>
#include <vector>

namespace xovtest {
struct Registration {
    const char* name;
    std::function<QObject*()> make;
};
std::vector<Registration>& registry();
struct Registrar {
    Registrar(const char* name, std::function<QObject*()> make) { registry().push_back({name, std::move(make)}); }
};
int runTests(int argc, char** argv);
}

#define XOV_TEST_CLASS(Cls) \
    static xovtest::Registrar xov_registrar_##Cls(#Cls, [] { return static_cast<QObject*>(new Cls); });
