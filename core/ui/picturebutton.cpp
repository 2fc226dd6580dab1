#include "picturebutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& caption,
                           const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setText(caption);
    b->setToolTip(tip);
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    return b;
}

namespace {
class PictureAboveButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        const QFontMetrics fm = fontMetrics();
        return {qMax(iconSize().width(), fm.horizontalAdvance(text())) + 12, iconSize().height() + fm.height() + 12};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, opt);   // the bevel and the focus frame
        const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        const QSize is = iconSize();
        const int textHeight = fontMetrics().height();
        const int top = r.top() + qMax(0, (r.height() - is.height() - textHeight) / 2);
        icon().paint(&p, QRect(r.left() + (r.width() - is.width()) / 2, top, is.width(), is.height()), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawItemText(QRect(r.left(), top + is.height(), r.width(), textHeight), Qt::AlignCenter | Qt::TextShowMnemonic,
                       palette(), isEnabled(), caption, QPalette::ButtonText);
    }
};
} // namespace

QPushButton* PictureAbovePushButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& caption)
{
    auto* b = new PictureAboveButton(parent->style()->standardIcon(icon), caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIconSize(QSize(22, 22));
    b->setProperty("pictureAbove", true);
    return b;
}
