#pragma once

#include "notekeeper.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace velmora {

class IntervalTimer;
class PropLayout;
class frmmain;

// The properties window: one element's values, its description and the user's note on three
// pages, with Next, Previous, the slideshow and the export in its Options menu. It shows the main
// window's current element `elclick` as of its last load; the main window keeps `elclick` equal to
// the element shown. Modeless, without owner, deleted when it closes; closing keeps the note.
class frmprop final : public QWidget
{
    Q_OBJECT

public:
    // Builds the window, centred on the screen, and loads the current element.
    explicit frmprop(frmmain &mainWindow, QWidget *parent = nullptr);
    ~frmprop() override;
    Q_DISABLE_COPY_MOVE(frmprop)

    // The slideshow prompt: asks for the interval in milliseconds and starts the slideshow at that
    // pace. An answer that is no number, lies outside -32768 to 32767 or is cancelled gives 0,
    // which stops it; a negative one leaves the pace as it was.
    void mnuSlide_Click();

    // Whether the window may leave the element it shows: the one question that every way of
    // leaving asks first (Close, Esc, the close box, Next, Previous, the slideshow's tick, and the
    // main window before it opens another element or ends the program). The note is kept as
    // NoteKeeper::mayLeave says; false when the user keeps editing a note that could not be
    // written, and the window then shows the note with the slideshow stopped. Once a close was
    // allowed, the answer stays true.
    bool mayLeave(NoteKeeper::Leaving how);

    // The element shown was found by the name it had before it was renamed: the caption says so
    // ("Copernicium, formerly Ununbium") until the window shows another element.
    void showFoundByFormerName();

    // The controls, by their names in the design. lprop[0] is the element number, lprop[k] the
    // value of field key k; lab[k] the caption of field k (lab[0] is unused).
    std::array<QLabel *, 14> lprop{};
    std::array<QLabel *, 14> lab{};
    std::array<QRadioButton *, 3> Option1{};
    std::array<QGroupBox *, 3> f{};
    QPlainTextEdit *txtprop = nullptr;
    QPlainTextEdit *tcustom = nullptr;
    QPushButton *coptions = nullptr;
    QPushButton *Command1 = nullptr;
    QMenu *moptions = nullptr;
    QAction *mnext = nullptr;
    QAction *mprevious = nullptr;
    QAction *mnuSlide = nullptr;
    // Stops a running slideshow; enabled only while one runs.
    QAction *stopSlideshow = nullptr;
    QAction *mwritetofile = nullptr;
    QAction *mclose = nullptr;
    IntervalTimer *Timer1 = nullptr;

    // The unit drawn right of field k's value, nullptr for a field without one. The density's
    // unit "kg/m" has the raised "3" beside it, cubedLabel().
    QLabel *unitLabel(int key) const;
    QLabel *cubedLabel() const;
    // The Other Information page's row "Formerly", shown only for an element that was renamed:
    // its caption and the former name with the former symbol, "Kurchatovium (Ku)".
    QLabel *formerCaptionLabel() const;
    QLabel *formerLabel() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeader();
    void buildPageChoice();
    void buildPhysicalPage();
    void buildOtherPage();
    void buildNoteKeeping();
    void buildButtonsAndMenu();

    void Form_Load();
    void LoadDescription();
    void showTemperatures();
    void ShowSelectedFrame();

    void Option1_Click(int index);
    void coptions_Click();
    void mnext_Click();
    void mprevious_Click();
    void mwritetofile_Click();
    void Timer1_Timer();
    void stopSlideshow_Click();
    void showCaption();

    frmmain &m_main;
    std::array<QLabel *, 14> m_units{};
    // The values as the last load read them: the temperatures in kelvin, whatever the unit shown.
    std::array<QString, 14> m_stored{};
    QLabel *m_cubed = nullptr;
    QLabel *m_formerCaption = nullptr;
    QLabel *m_former = nullptr;
    QScrollArea *m_discoverers = nullptr;
    std::unique_ptr<PropLayout> m_layout;
    NoteKeeper *m_notes = nullptr;
    bool m_leaving = false;
    bool m_foundByFormerName = false;
};

} // namespace velmora
