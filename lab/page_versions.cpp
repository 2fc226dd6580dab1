#include "page_versions.h"

#include "connections.h"
#include "ownwrite.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

PageVersions::PageVersions(FrmLab1* window)
    : LabPage(window, QStringLiteral("적용배합비 복사"))
{
    setObjectName(QStringLiteral("PageVersions"));

    Label50 = addLabel("Label50", QStringLiteral("주의 : POP의 내용입니다.!"), 150, 450);
    Label50->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    Label51 = addLabel("Label51", QStringLiteral("제품"), 3400, 450);
    Combo30 = new QComboBox(this);
    Combo30->setObjectName(QStringLiteral("Combo30"));
    PlaceOnPage(Combo30, 4000, 400, 4000, 330);
    Label52 = addLabel("Label52", QStringLiteral("배합비"), 8200, 450);
    Combo31 = new QComboBox(this);
    Combo31->setObjectName(QStringLiteral("Combo31"));
    PlaceOnPage(Combo31, 8900, 400, 1600, 330);

    Label53 = addLabel("Label53", QStringLiteral("→ 버전"), 3400, 790);
    Txt30 = new QLineEdit(this);
    Txt30->setObjectName(QStringLiteral("Txt30"));
    PlaceOnPage(Txt30, 4200, 740, 450, 330);
    Label54 = addLabel("Label54", QStringLiteral("번을"), 4720, 790);
    Cmd30 = addButton("Cmd30", QStringLiteral("복사"), 5250, 740, 800, 330);
    Cmd31 = addButton("Cmd31", QStringLiteral("삭제"), 6100, 740, 800, 330);
    Label24 = addLabel("Label24", QStringLiteral("☜ 투입량 복사"), 7000, 790);
    Label24->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Label55 = addLabel("Label55", QStringLiteral("→ 배합비 복사"), 8800, 790);
    Txt31 = new QLineEdit(this);
    Txt31->setObjectName(QStringLiteral("Txt31"));
    Txt31->setMaxLength(6);
    Txt31->setAlignment(Qt::AlignCenter);
    PlaceOnPage(Txt31, 10200, 740, 1000, 330);
    Cmd32 = addButton("Cmd32", QStringLiteral("복사"), 11250, 740, 800, 330);
    Label23 = addLabel("Label23", QStringLiteral("☜ 배합비 복사"), 12150, 790);
    Label23->setStyleSheet(QStringLiteral("color: #0000ff;"));
    Txt30->setMaxLength(1);
    Txt30->setAlignment(Qt::AlignCenter);

    Msfg30 = lab::AddGrid(this, "Msfg30", 13, 60, 1100, 12300, 7400);

    connect(Combo30, &QComboBox::activated, this, &PageVersions::Combo30_Click);
    connect(Combo31, &QComboBox::activated, this, &PageVersions::Combo31_Click);
    connect(Cmd30, &QPushButton::clicked, this, &PageVersions::Cmd30_Click);
    connect(Cmd31, &QPushButton::clicked, this, &PageVersions::Cmd31_Click);
    connect(Cmd32, &QPushButton::clicked, this, &PageVersions::Cmd32_Click);
}

void PageVersions::LayoutGrids()
{
    SetGridHeadings(*Msfg30, {{"No", 500}, {"원료코드", 1000}, {"원료명", 2000}, {"구분", 800}, {"", 800},
                                    {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", -1}});
}

QList<FlexGrid*> PageVersions::ExportGrids()
{
    return {Msfg30};
}

void PageVersions::FitHeight(int windowHeightTwips)
{
    AskHeight(Msfg30, windowHeightTwips - 3500);
}

namespace {
constexpr int kMaxVersions = 9;

} // namespace

QString ProductOfEntry(const QString& entry)
{
    const qsizetype at = entry.indexOf(QStringLiteral(" ["));
    return at < 0 ? entry.trimmed() : entry.left(at);
}

std::optional<QString> NextVersion(const QStringList& versions)
{
    int highest = 0;
    for (const QString& v : versions)
        highest = std::max(highest, v.trimmed().toInt());
    if (highest >= 99)
        return std::nullopt;
    return QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

void PageVersions::Combo30_Click()
{
    RecordSet rs;
    const bool rows = OpenPlantQuery(FormCodesQuery(ProductOfEntry(Combo30->currentText())), rs);
    Combo31->clear();
    if (rows) {
        QStringList codes;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codes << rs.text(0);
        Combo31->addItems(codes);
    }
    Combo31->setCurrentIndex(-1);
}

void PageVersions::Combo31_Click()
{
    const QString product = ProductOfEntry(Combo30->currentText());
    const QString formCode = Combo31->currentText();
    RecordSet rs;
    const QueryOutcome found = RunQuery(Db::Plant, VersionsQuery(product, formCode), rs);
    if (found != QueryOutcome::Rows) {
        // A failed query has shown its box.
        if (found == QueryOutcome::Empty)
            MsgBox(QStringLiteral("내용없슴"));
        return;
    }
    QStringList versions;
    for (rs.moveFirst(); !rs.eof() && versions.size() < kMaxVersions; rs.moveNext())
        versions << rs.text(0);
    rs.close();
    for (int c = VersionColumn::FirstVersion; c < VersionColumn::FirstVersion + kMaxVersions; ++c)
        Msfg30->setTextMatrix(0, c, QString());
    for (int k = 0; k < versions.size(); ++k) {
        Msfg30->setTextMatrix(0, VersionColumn::FirstVersion + k, QStringLiteral("투입량") + versions[k]);
        Msfg30->setCellAlignment(0, VersionColumn::FirstVersion + k, flexAlignCenterCenter);
    }
    Msfg30->setRows(1);
    if (!OpenPlantQuery(VersionComparisonQuery(product, formCode, versions), rs))
        return;
    QList<GridColumn> columns{
        {.col = VersionColumn::Ingredient, .field = QStringLiteral("ingredcode"), .align = flexAlignCenterCenter, .totalText = QStringLiteral("합계")},
        {.col = VersionColumn::Name, .field = QStringLiteral("ingrednm")},
        {.col = VersionColumn::Kind, .field = QStringLiteral("f_gubun"), .align = flexAlignCenterCenter},
    };
    for (int k = 0; k < versions.size(); ++k)
        columns << GridColumn{.col = VersionColumn::FirstVersion + k, .field = QStringLiteral("v%1").arg(k + 1), .format = QStringLiteral("0.0"),
                              .align = flexAlignCenterCenter, .total = GridTotal::Sum};
    GridFillOptions options;
    options.rowHeight = 280;
    options.totalRow = true;
    options.totalRowHeight = 280;
    options.totalBackColor = lab::TotalYellow();
    options.widenToFit = false;
    FillGrid(*Msfg30, rs, columns, options);
}

void PageVersions::Cmd30_Click()
{
    changeVersion(true);
}

void PageVersions::Cmd31_Click()
{
    changeVersion(false);
}

void PageVersions::changeVersion(bool copy)
{
    if (!lab::WriteAllowed())
        return;
    if (MsgBox(Combo30->currentText() + QStringLiteral(" / ") + Combo31->currentText() + QStringLiteral("의 ") + Txt30->text()
                   + (copy ? QStringLiteral("번을 복사하시겠습니까?") : QStringLiteral("번을 삭제하시겠습니까?")),
               MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    const QString product = ProductOfEntry(Combo30->currentText());
    const QString formCode = Combo31->currentText();
    const QString version = QStringLiteral("0") + Txt30->text();
    QString refusal;
    if (!RunOwnWriteBody(
            QStringLiteral("changeVersion"), QString(),
            [&](OwnWrite& w) {
                // The versions of the form code, locked until the write commits, so that two copies
                // at once never take the same new version.
                RecordSet rs;
                if (w.query(VersionsLocked(product, formCode), rs) == QueryOutcome::Failed)
                    return false;
                QStringList versions;
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    versions << rs.text(0);
                rs.close();
                std::optional<QString> next;
                if (!versions.contains(version))
                    return w.refuse(QStringLiteral("입력한 ver의 내용이 없습니다.확인하세요."));
                if (copy && !(next = NextVersion(versions)))
                    return w.refuse(QStringLiteral("버전이 99까지 있어 더 복사할 수 없습니다."));
                return w.execute(copy ? VersionCopy(product, formCode, version, *next) : VersionDelete(product, formCode, version));
            },
            lab::WriteFailedOptions(Db::Plant), &refusal)) {
        if (!refusal.isEmpty())
            MsgBox(refusal, MsgButton::Ok, MsgIcon::Exclamation);
        return;
    }
    Combo31_Click();
    MsgBox(copy ? QStringLiteral("생성완료하였습니다.") : QStringLiteral("삭제 완료하였습니다."));
}

void PageVersions::Cmd32_Click()
{
    if (!lab::WriteAllowed())
        return;
    const QString target = Txt31->text().trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(target).hasMatch()) {
        MsgBox(QStringLiteral("숫자를 입력하세요"));
        return;
    }
    const QString product = ProductOfEntry(Combo30->currentText());
    const QString formCode = Combo31->currentText();
    if (product.trimmed().isEmpty() || formCode.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("복사할 제품과 배합비를 선택하세요."));
        return;
    }
    if (MsgBox(Combo30->currentText() + QStringLiteral(" / ") + Combo31->currentText() + QStringLiteral(" 배합비를 ") + Txt31->text()
                   + QStringLiteral(" 배합비로 복사하시겠습니까?"),
               MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    QString refusal;
    if (!RunOwnWriteBody(
            QStringLiteral("Cmd32_Click"), QString(),
            [&](OwnWrite& w) {
                RecordSet rs;
                const QueryOutcome found = w.query(FirstVersionLocked(product, target), rs);
                if (found == QueryOutcome::Failed)
                    return false;
                if (found == QueryOutcome::Rows)
                    return w.refuse(QStringLiteral("입력한 배합비의 내용이 있습니다.확인하세요."));
                // A source without a version 01 gives nothing to copy.
                int copied = 0;
                if (!w.execute(FormCodeCopy(product, formCode, target), &copied))
                    return false;
                return copied > 0 || w.refuse(QStringLiteral("복사할 배합비의 01번 내용이 없습니다.확인하세요."));
            },
            lab::WriteFailedOptions(Db::Plant), &refusal)) {
        if (!refusal.isEmpty())
            MsgBox(refusal);
        return;
    }
    MsgBox(QStringLiteral("생성완료하였습니다."));
}
