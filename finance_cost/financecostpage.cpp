#include "financecostpage.h"

namespace financecost {
QString NoClosingNote()
{
    return QStringLiteral("최근일자가 조회되지 않을 경우엔 영업마감이 되지 않은 경우입니다.");
}
} // namespace financecost
