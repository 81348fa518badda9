#pragma once

#include "charttable.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <QSize>
#include <QString>

#include <array>
#include <thread>

namespace velmora {

// The font at a zoom in per cent: its size scaled, whether given in points or in pixels.
QFont zoomedFont(QFont font, int percent);

// The chart's `col` labels in their style over the window's font, at a zoom in per cent.
QFont labelFont(const QFont &base, chart::LabelStyle style, int percent = 100);

// The box a label's text needs: its width and one pixel, by the height of a line.
QSize textBox(const QFontMetrics &metrics, const QString &text);

// The box each `col` label needs for its text. Measuring text is most of the cost of building the
// window: the first measurement loads the font database and each of the three styles loads a
// face of its own. The other controls need nothing measured, so the labels are measured on a
// thread of their own while those are built; text measures the same on every thread.
class LabelMetrics final
{
public:
    // Starts measuring every caption in its style over the window's font, at the window's
    // resolution.
    explicit LabelMetrics(const QWidget &window);
    ~LabelMetrics();
    LabelMetrics(const LabelMetrics &) = delete;
    LabelMetrics &operator=(const LabelMetrics &) = delete;

    // Whether the measurements hold for the window: its font and resolution are still the ones
    // measured over.
    bool holdsFor(const QWidget &window) const;

    // The box that the text of label i needs (textBox) at 100%. Waits for the measurements.
    QSize size(size_t i);

private:
    void measure();

    QString m_base; // the font, as its description
    int m_dpi = 0;
    std::array<QSize, chart::ColLabels.size()> m_sizes{};
    std::thread m_thread;
};

} // namespace velmora
