#pragma once

#include "elements.h"
#include "instancechannel.h"
#include "instancelock.h"
#include "labelmetrics.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;

namespace velmora {

class ChartZoomer;
class ColourButton;
class frmmolwt;
class frmprop;
class StartupFiles;

// The main window: the element chart, its scrolling, the main menu, start-up and shutdown. It
// owns the current element `elclick` and the single instances of the modeless windows.
class frmmain final : public QMainWindow
{
    Q_OBJECT

    // First of the members: the measuring runs while the others are built.
    LabelMetrics m_labelMetrics;

public:
    explicit frmmain(QWidget *parent = nullptr);
    ~frmmain() override;
    Q_DISABLE_COPY_MOVE(frmmain)

    // The start-up sequence: claims the data folder, decodes the element data into its working
    // copies, loads the tooltips and paints the colours. On failure it has told the user why and
    // returns false, and the program ends. The file work may have been started before the window
    // was built; without it, it is started here.
    bool Form_Load();
    bool Form_Load(StartupFiles &files);

    // After Form_Load gave false: the data folder belongs to a running copy, which has come to
    // the front, and nothing went wrong; this start ends quietly.
    bool startHandedOver() const;

    // The current element: 0 until a command sets it.
    qint16 elclick = 0;

    // Paints the stored category colours onto every tagged control.
    void SetColors();

    // Makes each element's name the tooltip of its button; a missing name gives no tooltip.
    void LoadElementTooltips();

    // Opens the properties window on element n: an open one is closed first through its normal
    // close, so that its note is kept under the element it showed. When that note cannot be kept
    // and the user keeps editing it, the open window stays and nothing else happens.
    void showElement(int n);

    // The chart and its controls, by their names in the design.
    QWidget *const f;
    QScrollBar *const hs;
    QScrollBar *const vs;
    std::array<ColourButton *, elements::Count> el{};
    ColourButton *const cmdlanth;
    ColourButton *const cmdact;
    std::array<QLabel *, 45> col{};
    QWidget *const Frame2;
    QLabel *Label17 = nullptr; // "Metals"
    QLabel *Label18 = nullptr; // "Non-Metals"
    QLabel *Label1 = nullptr;  // "Metalloids"
    QLabel *Label19 = nullptr; // "Rare Gases"
    QWidget *const Image1;
    QTimer *const Timer1;

    // The main menu.
    QMenu *file = nullptr;
    QMenu *options = nullptr;
    QMenu *mnuhelp = nullptr;
    QAction *mnuprint = nullptr;
    QAction *mexit = nullptr;
    QAction *mnugraph = nullptr;
    QAction *mnumolwt = nullptr;
    QAction *find = nullptr;
    QAction *mnuSlide = nullptr;
    QAction *mnuWallPaper = nullptr;
    QAction *mnutab = nullptr;
    QAction *mnuColors = nullptr;
    QAction *mnuhlp = nullptr;
    QAction *mnucont = nullptr;
    QAction *mnuabout = nullptr;

    // The chart's zoom: the keys and the wheel that change it, and the zoom it is drawn at.
    ChartZoomer *chartZoom() const;

    // The application's help file, named at start-up.
    QString helpFile() const;

    // Hands a document path, a web address or a "mailto:" address to the desktop on behalf of
    // this window, whichever window asks; nothing is reported.
    void hyperlink(const QString &sURL);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildChart();
    void buildLabels();
    void buildMenu();
    void applyResizeRule();
    enum class ColourSource { Stored, StoredOverDesign };
    void paintTagged(ColourSource source);
    // Closes the properties window through its normal close, so that it keeps its note, before
    // another element is shown or the program ends. False when it stays open: its note could not
    // be written and the user keeps editing it.
    bool closeProperties();
    // Brings the main window, an open properties window and a dialog waiting for an answer to
    // the front: what a later start asks of the running copy.
    void raiseWindows();

    void el_Click(int index);
    void cmdlanth_Click();
    void cmdact_Click();
    void Timer1_Timer();
    void hs_Change(int value);
    void vs_Change(int value);
    void mexit_Click();
    void mnuSlide_Click();
    void mnuColors_Click();
    void mnuabout_Click();
    void AttachMenuBitmaps();
    void find_Click();
    void mnumolwt_Click();

    ChartZoomer *m_zoom = nullptr;
    InstanceLock m_instance;
    // After the lock: it goes first, while its socket is still this copy's to remove.
    InstanceChannel m_channel;
    bool m_handedOver = false;
    QString m_helpFile;
    QPointer<frmprop> m_properties;
    QPointer<frmmolwt> m_molwt;
};

} // namespace velmora
