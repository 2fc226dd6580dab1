#pragma once
// The picture buttons of the team windows' toolbars: an icon of the style with a short caption
// under it (the icon alone without a caption) and a tooltip (조회, 엑셀, 종료, ...).
#include <QPushButton>
#include <QStyle>

class QToolButton;
class QWidget;

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& caption,
                           const QString& tip);

// A command button of a dialog drawn as the old graphical buttons are: its picture above its
// caption, both centred. It stays a push button, so it can be the dialog's default button.
// Its property "pictureAbove" is true.
QPushButton* PictureAbovePushButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                                    const QString& caption);
