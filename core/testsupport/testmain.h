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

// The ODBC run (environment XOV_TEST_DRIVER=odbc): the connections of the tests go through Qt's
// ODBC driver to the SQLite ODBC driver with the engine's extension loaded, standing in for the
// company's server. odbcMissing() says what of it this machine lacks (empty: nothing).
bool odbcRun();
QString odbcMissing();
// Points the settings' connection profiles at the SQLite ODBC stand-in when this is the ODBC run
// (the database files exist already); otherwise leaves them on the embedded engine.
void useDriverUnderTest();
// The ODBC connection string of the stand-in on one database file (created when missing).
QString standInConnection(const QString& databaseFile);
}

#define XOV_TEST_CLASS(Cls) \
    static xovtest::Registrar xov_registrar_##Cls(#Cls, [] { return static_cast<QObject*>(new Cls); });
