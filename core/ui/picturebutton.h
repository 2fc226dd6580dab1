#pragma once
// The picture buttons of the team windows' toolbars: an icon of the style with a short caption
// under it (the icon alone without a caption) and a tooltip (조회, 엑셀, 종료, ...).
#include <QStyle>

class QToolButton;
class QWidget;

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& caption,
                           const QString& tip);
