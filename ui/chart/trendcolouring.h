#pragma once

#include "chartcolouring.h"
#include "preferences.h"
#include "temperature.h"

#include <QPointer>

class QTimer;

namespace velmora {

// What the colourings of a trend share: the table keeps the user's background colour (the stored
// one of the colour editor), the placeholder buttons a neutral face that says nothing, and the
// legend lives in the chart's legend frame for as long as the colouring does.
class TrendColouring : public ChartColouring
{
    Q_OBJECT

public:
    // `frame` is the chart's legend frame; the legend is made in it.
    explicit TrendColouring(QWidget &frame);
    Q_DISABLE_COPY_MOVE(TrendColouring)

    std::optional<QColor> paper() const override;
    ButtonLook placeholder() const override;

protected:
    // Reads the stored background; each refresh calls it.
    void readPaper();
    QWidget &frame() const;
    // The window the legend is in, for the notice of a preference that cannot be written.
    QWidget *window() const;

private:
    QWidget &m_frame;
    std::optional<QColor> m_paper;
};

// A preference that a slider changes many times a second, or whose change must not hold up the
// repaint it causes: written once the value has rested for half a second, and when it is
// destroyed with a value not yet written.
class RestingPreference final : public QObject
{
    Q_OBJECT

public:
    RestingPreference(const prefs::Key &key, QWidget *window, QObject *parent);
    ~RestingPreference() override;
    Q_DISABLE_COPY_MOVE(RestingPreference)

    void set(const QString &value);

private:
    void write();

    const prefs::Key &m_key;
    QPointer<QWidget> m_window;
    QTimer *const m_timer;
    QString m_value;
};

// A temperature in the unit, to at most two decimals, trailing zeros dropped: "298.15", "25",
// "-38.83".
QString shownTemperature(double kelvin, temperature::Unit unit);

// A stored number in the user's language: its own digits with the language's decimal mark.
QString shownNumber(const QString &stored);

} // namespace velmora
