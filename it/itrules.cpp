#include "itrules.h"

namespace {
struct Company {
    const char* code;
    const char* name;
};
const Company kCompanies[] = {{"0", "TESMAR"}, {"1", "VOLANTA"}, {"2", "BRISOL"}, {"3", "소펠"}, {"9", "기타"}};
} // namespace

QString CompanyCode(const QString& name)
{
    for (const Company& c : kCompanies)
        if (name == QString::fromUtf8(c.name))
            return QString::fromLatin1(c.code);
    return QString();
}

QString CompanyName(const QString& code)
{
    for (const Company& c : kCompanies)
        if (code == QLatin1String(c.code))
            return QString::fromUtf8(c.name);
    return QString();
}
