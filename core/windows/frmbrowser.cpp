#include "frmbrowser.h"

#include "connections.h"
#include "messages.h"
#include "webaddress.h"
#include "webview.h"
#include "windowregistry.h"
#include "windowrules.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

qint16 gBrowserFrom = 0;

namespace {
constexpr int kTwipsPerPixel = 15;
const char* kTitle = "Oracle ERP 웹 클라이언트";
}

frmBrowser::frmBrowser(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QString::fromUtf8(kTitle));
    CmdBack = new QPushButton(QStringLiteral("◀◁"), this);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdBack->setGeometry(0, 0, 1605 / kTwipsPerPixel, 345 / kTwipsPerPixel);
    // The client's pages show inside the window; a build without a web engine offers a link
    // that opens them in the desktop's browser.
    brwWebBrowser = CreateWebView(this);
    if (brwWebBrowser) {
        brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    } else {
        brwWebBrowser = new QWidget(this);
        brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
        brwWebBrowser->setAutoFillBackground(true);
        brwWebBrowser->setBackgroundRole(QPalette::Base);
        m_link = new QLabel(brwWebBrowser);
        m_link->setAlignment(Qt::AlignCenter);
        m_link->setTextFormat(Qt::RichText);
        m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        m_link->setOpenExternalLinks(false);
        auto* lay = new QVBoxLayout(brwWebBrowser);
        lay->addWidget(m_link);
        connect(m_link, &QLabel::linkActivated, this, [](const QString& link) {
            OpenWebAddress(link);
        });
    }
    connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
    resize(800, 600);
}

void frmBrowser::Form_Load()
{
    RecordSet rs;
    QString address;
    if (OpenQuery(ErpWebAddressQuery(), rs)) {
        rs.moveFirst();
        address = rs.text(0);
    }
    Navigate(address);
}

void frmBrowser::Navigate(const QString& address)
{
    m_address = address;
    // Only web addresses are opened; anything else shows nothing, as an empty address does.
    const bool web = IsWebAddress(address);
    if (!m_link) {
        LoadWebView(brwWebBrowser, web ? QUrl(address.trimmed()) : QUrl(QStringLiteral("about:blank")));
    } else if (web) {
        const QString shown = address.toHtmlEscaped();
        m_link->setText(QStringLiteral("<p>ERP 웹 클라이언트</p><p><a href=\"%1\">%2</a></p>")
                            .arg(QString::fromUtf8(QUrl(address.trimmed()).toEncoded()).toHtmlEscaped(), shown));
    } else {
        m_link->clear();
    }
    setWindowTitle(QString::fromUtf8(kTitle));
}

void frmBrowser::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int w = width() - 10 / kTwipsPerPixel;
    const int h = height() - 315 / kTwipsPerPixel;
    if (w > 0 && h > 0)
        brwWebBrowser->setGeometry(0, 330 / kTwipsPerPixel, w, h);
}

void frmBrowser::CmdBack_Click()
{
    QString target;
    if (gBrowserFrom == 1)
        target = QStringLiteral("FrmSale2");
    else if (gBrowserFrom == 2)
        target = QStringLiteral("FrmPro1");
    else
        return;
    ShowWindow(target);
    gBrowserFrom = 0;
}

void frmBrowser::closeEvent(QCloseEvent* e)
{
    if (parentWidget())
        parentWidget()->raise();
    raise();
    const MsgButton b = MsgBox(QStringLiteral("사인아웃을 안하셨다면 반드시 하십시오.\r\n사인아웃 하셨습니까?"),
                               MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation, QStringLiteral("사인아웃 하세요"));
    if (b == MsgButton::No) {
        e->ignore();
        return;
    }
    e->accept();
}

void OpenBrowserFrom(qint16 from)
{
    gBrowserFrom = from;
    if (!ShowWindow(QStringLiteral("frmBrowser"))) {
        gBrowserFrom = 0;
        MsgBox(ExplorerFailText(), MsgButton::Ok);
    }
}
