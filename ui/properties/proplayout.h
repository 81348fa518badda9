#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <vector>

class QGroupBox;
class QLabel;
class QScrollArea;
class QWidget;

namespace velmora {

class frmprop;

// A label at (left, top) twips, sized to its text.
void placeAutoSized(QLabel *label, int left, int top);

// A label that wraps in a box of the designed size, in twips. The design's widths were measured
// for a narrower font: where the text needs more lines than the box was drawn for, the box widens
// to the right, at most to `maxRight`, and never gets shorter than designed.
void placeWrapped(QLabel *label, int left, int top, int width, int height, int lines, int maxRight);

// Where the properties window's texts go. The design's places were drawn for a narrower font
// than any the program gets: every text keeps its designed place where it fits there, and where
// it would run into its neighbour, onto a page frame's border or past the edge of its page, it
// moves right or down, or wraps, so that each shows whole:
// - the page choice's captions stand side by side; when they cannot at the designed width, the
//   window widens just enough and everything else moves to keep the middle;
// - the header's symbol moves right of a long name;
// - on the physical page a unit moves right of a long value (up to the frame's edge), and a value
//   that still does not fit wraps in the room left of its unit; a row moves down below a row
//   that grew;
// - on the other page the configuration wraps, the discoverers' box widens to the frame's edge
//   and grows down as far as the note box allows, scrolling the rest, and the year (and the
//   former name, where there is one) follows it.
// A text that cannot show whole even so (data edited from outside) is cut, and shows whole as its
// hint. Texts are never changed: the export reads most values back from their labels.
class PropLayout final
{
public:
    // Takes the designed places of the window's controls, once they are built; widens the window
    // where the page choice needs it. `discoverers` holds the discoverer's value label.
    PropLayout(frmprop &window, QScrollArea *discoverers);
    ~PropLayout();
    Q_DISABLE_COPY_MOVE(PropLayout)

    // Places the texts for what the labels hold now; runs after every load.
    void arrange();

private:
    struct Row {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
        QLabel *unit = nullptr;   // nullptr: a field without unit
        QLabel *raised = nullptr; // the "3" beside the density's unit
        QPoint captionAt;
        QPoint valueAt;
        QPoint unitAt;
        int raisedRise = 0;
        int top() const { return qMin(captionAt.y(), valueAt.y()); }
    };

    void fitPageChoice();
    void arrangeHeader();
    void arrangePhysical();
    void arrangeOther();
    // Moves the row `by` below its designed place and places its value and unit; the bottom of
    // what it shows.
    int placeRow(const Row &row, int by, int right);

    frmprop &m_window;
    QScrollArea *m_discoverers;
    QPoint m_headerAt[3];
    std::vector<Row> m_physical;
    Row m_configuration;
    Row m_year;
    Row m_former; // below the year, for a renamed element only
    QRect m_discoverersBox;
    QPoint m_discovererCaptionAt;
    QRect m_note;
};

} // namespace velmora
