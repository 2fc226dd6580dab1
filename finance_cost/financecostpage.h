#pragma once
// A tab page of the finance-cost window. The window keeps the header that all pages read (period,
// price basis, excluded customer) and the load; each page holds its own controls.
#include <QString>
#include <QWidget>
#include <utility>

class FinanceCostPage : public QWidget {
    Q_OBJECT
public:
    explicit FinanceCostPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }
    QString caption() const { return m_caption; }
    // The window's load: header texts and widths of the page's grids.
    virtual void LayoutGrids() {}

private:
    QString m_caption;
};

namespace financecost {
// A control made with its constructor's arguments and `parent`, named as the window names it.
template <typename T, typename... Args>
T* Named(QWidget* parent, const char* name, Args&&... args)
{
    auto* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// Rows of a page (the tab set's coordinates): the buttons, and the grids below them.
constexpr int kButtonRow = 450;
constexpr int kGridTop = 900;
constexpr int kGridLeft = 60;
constexpr int kButtonHeight = 345;
// A grid's starting width and height, before the window's size sets them.
constexpr int kGridWidth = 15000;
// The fixed label of the result pages about days without a closing.
QString NoClosingNote();
} // namespace financecost
