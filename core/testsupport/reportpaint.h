#pragma once
// A report page as it is printed: a paint device that keeps every text drawn on it with the box
// the text takes on the paper, so a check reads what the printer, the PDF and the preview get
// (they all paint through ReportDocument). Header only.
#include "reportdef.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QVector>
#include <cmath>

namespace xovtest {

// A text drawn on a page and the box it takes (its advance across, its ascent and descent up and
// down), in points on the paper.
struct DrawnText {
    QString text;
    QRectF box;
};

class TextRecorder final : public QPaintDevice {
public:
    // A device `scale` device pixels to the point, of the size of `paper` (points).
    explicit TextRecorder(QSizeF paper, int scale = 4)
        : m_paper(paper)
        , m_size(int(std::lround(paper.width() * scale)), int(std::lround(paper.height() * scale)))
        , m_scale(scale)
        , m_engine(this)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QVector<DrawnText>& drawn() const { return m_drawn; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return int(m_paper.width() * 25.4 / 72);
        case PdmHeightMM: return int(m_paper.height() * 25.4 / 72);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72 * m_scale;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextRecorder* device) : QPaintEngine(QPaintEngine::AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawTextItem(const QPointF& p, const QTextItem& ti) override
        {
            const QRectF local(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
            const QRectF onDevice = painter()->combinedTransform().mapRect(local);
            const double toPoints = m_device->m_paper.width() / m_device->m_size.width();
            m_device->m_drawn.push_back({ti.text(), QRectF(onDevice.topLeft() * toPoints, onDevice.size() * toPoints)});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder* m_device;
    };

    QSizeF m_paper;
    QSize m_size;
    int m_scale;
    mutable Engine m_engine;
    QVector<DrawnText> m_drawn;
};

// The texts page `page` (from 0) of `doc` draws, in the order drawn.
inline QVector<DrawnText> DrawnTexts(const ReportDocument& doc, int page)
{
    TextRecorder device(doc.paperSize());
    QPainter p(&device);
    doc.paintPage(p, page);
    p.end();
    return device.drawn();
}

// What is wrong with how the figures of page `page` are printed: a figure drawn other than whole,
// or drawn (or placed) past its cell's room; one line each, none when every figure is whole in
// its own cell. `figures` receives how many figure cells were checked.
inline QStringList FigureFaults(const ReportDocument& doc, int page, int* figures = nullptr)
{
    constexpr double kSlack = 0.01;   // points
    auto inside = [](const QRectF& box, const QRectF& room) {
        return box.left() >= room.left() - kSlack && box.right() <= room.right() + kSlack;
    };
    const QVector<DrawnText> drawn = DrawnTexts(doc, page);
    const QVector<ReportCell> cells = doc.cells(page);
    QStringList faults;
    int count = 0;
    for (const ReportCell& c : cells) {
        if (!c.figure)
            continue;
        ++count;
        const QString whole = doc.pages()[page].lines[c.line].kind == ReportLine::Field
                                  ? doc.pages()[page].lines[c.line].cells.value(1)
                                  : doc.pages()[page].lines[c.line].cells.value(c.column);
        const QString where = QStringLiteral("line %1 column %2").arg(c.line).arg(c.column);
        if (c.text != whole)
            faults << QStringLiteral("%1: \"%2\" placed as \"%3\"").arg(where, whole, c.text);
        if (!inside(c.extent, c.room))
            faults << QStringLiteral("%1: \"%2\" placed past its room").arg(where, whole);
        // The text drawn across the cell's middle.
        const DrawnText* found = nullptr;
        for (const DrawnText& d : drawn)
            if (d.box.center().y() >= c.room.top() && d.box.center().y() <= c.room.bottom() && d.box.right() > c.room.left()
                && d.box.left() < c.room.right() && (found == nullptr || d.text == whole))
                found = &d;
        if (!found)
            faults << QStringLiteral("%1: \"%2\" not drawn").arg(where, whole);
        else if (found->text != whole)
            faults << QStringLiteral("%1: \"%2\" drawn as \"%3\"").arg(where, whole, found->text);
        else if (!inside(found->box, c.room))
            faults << QStringLiteral("%1: \"%2\" drawn from %3 to %4, past its room %5 to %6")
                          .arg(where, whole)
                          .arg(found->box.left())
                          .arg(found->box.right())
                          .arg(c.room.left())
                          .arg(c.room.right());
    }
    if (figures)
        *figures = count;
    return faults;
}

} // namespace xovtest
