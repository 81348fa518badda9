#pragma once

#include "instancechannel.h"
#include "instancelock.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;

namespace velmora {

class ChartModes;
class ElementChart;
class frmmolwt;
class frmprop;
class StartupFiles;

// The main window: the element chart, the main menu, start-up and shutdown. It owns the current
// element `elclick` and the single instances of the modeless windows.
class frmmain final : public QMainWindow
{
    Q_OBJECT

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

    // Paints the chart's colours anew, the stored category colours by default, and the window's
    // background with the chart's.
    void SetColors();

    // Opens the properties window on element n: an open one is closed first through its normal
    // close, so that its note is kept under the element it showed. When that note cannot be kept
    // and the user keeps editing it, the open window stays and nothing else happens.
    void showElement(int n);

    // The chart, the window's client area.
    ElementChart *chart() const;
    // What the chart's colours show: the View menu's choices.
    ChartModes *modes() const;

    // The main menu.
    QMenu *file = nullptr;
    QMenu *options = nullptr;
    QMenu *mnuhelp = nullptr;
    QAction *mnuprint = nullptr;
    // The chart's picture and the element data out of the program, into files the user chooses.
    QAction *mnuSavePicture = nullptr;
    QAction *mnuExportData = nullptr;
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
    QMenu *mnuLanguage = nullptr;
    QAction *mnuabout = nullptr;
    // Between Tools and Help: what the chart's colours show, the temperature unit and the zoom.
    QMenu *view = nullptr;

    // The application's help file: the one of the language in use when the program has it.
    QString helpFile() const;

    // Hands a document path, a web address or a "mailto:" address to the desktop on behalf of
    // this window, whichever window asks; nothing is reported.
    void hyperlink(const QString &sURL);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenu();
    // Closes the properties window through its normal close, so that it keeps its note, before
    // another element is shown or the program ends. False when it stays open: its note could not
    // be written and the user keeps editing it.
    bool closeProperties();
    // Brings the main window, an open properties window and a dialog waiting for an answer to
    // the front: what a later start asks of the running copy.
    void raiseWindows();

    void el_Click(int index);
    void mexit_Click();
    void mnuSlide_Click();
    void mnuColors_Click();
    void mnuabout_Click();
    void AttachMenuBitmaps();
    void find_Click();
    void mnumolwt_Click();

    ElementChart *const m_chart;
    ChartModes *const m_modes;
    InstanceLock m_instance;
    // After the lock: it goes first, while its socket is still this copy's to remove.
    InstanceChannel m_channel;
    bool m_handedOver = false;
    QPointer<frmprop> m_properties;
    QPointer<frmmolwt> m_molwt;
};

} // namespace velmora
