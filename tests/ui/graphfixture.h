#pragma once

// A graph window on the shipped element data, shown as it opens, with a stand-in for the message
// box: the fixture of the graph window's tests.

#include "frmgraph.h"
#include "messages.h"
#include "preferences.h"
#include "testfolder.h"
#include "twips.h"

#include <QComboBox>
#include <QTest>

#include <memory>

namespace velmora::test {

struct GraphFixture {
    struct Shown {
        MessageIcon icon;
        QString text;
        // The graph type stored when the message came up.
        QString storedType;
    };
    // Density, the seventh field, in the field list.
    static constexpr int DensityRow = 6;

    GraphFixture()
    {
        QVERIFY(folder.decode());
        open();
        setMessageHandler([this](QWidget *, MessageIcon icon, const QString &text) {
            messages.push_back({icon, text, prefs::get(prefs::GraphType)});
        });
    }
    ~GraphFixture() { setMessageHandler({}); }

    void open()
    {
        w = std::make_unique<frmgraph>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // Picks entry `row` of the field list from the keyboard, as a user does.
    void choose(int row)
    {
        w->cmby->setCurrentIndex(row - 1);
        QTest::keyClick(w->cmby, Qt::Key_Down);
        QCOMPARE(w->cmby->currentIndex(), row);
    }

    // Client pixels of a point given in client twips.
    static QPoint at(double x, double y) { return {twips::toPixels(x), twips::toPixels(y)}; }

    test::TestFolder folder;
    std::unique_ptr<frmgraph> w;
    QList<Shown> messages;
};

} // namespace velmora::test
