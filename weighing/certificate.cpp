#include "certificate.h"

#include "flexgrid.h"

WeighingCertificate::WeighingCertificate(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Fme계량증명서"));
    hide();
}

void WeighingCertificate::Cmd계량증명서_Click(const FlexGrid& grid)
{
    Q_UNUSED(grid);
}
