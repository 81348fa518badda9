#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "programstyle.h"
#include "sharedpalettes.h"
#include "testfolder.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

using namespace velmora;

namespace {

QPalette withButtonColour(const QColor &colour)
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Button, colour);
    return p;
}

// Fusion beneath the program's style, noting the palette key of every control whose picture
// Fusion caches under that key.
class KeySpy final : public QProxyStyle
{
public:
    KeySpy()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ComboBox)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable std::set<qint64> keys;
};

QImage drawn(const std::function<void(QPainter &)> &draw)
{
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    draw(p);
    return image;
}

} // namespace

class TestProgramStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.decode()); }

    void equalPalettesShareOneKey()
    {
        SharedPalettes palettes;
        const QPalette first = withButtonColour(QColor(0xFF, 0xE0, 0xC0));
        const QPalette second = withButtonColour(QColor(0xFF, 0xE0, 0xC0));
        QVERIFY(first.cacheKey() != second.cacheKey());

        const QPalette a = palettes.shared(first);
        const QPalette b = palettes.shared(second);
        QCOMPARE(a, first);
        QCOMPARE(b.cacheKey(), a.cacheKey());

        const QPalette other = palettes.shared(withButtonColour(QColor(0x80, 0xC0, 0xFF)));
        QVERIFY(other.cacheKey() != a.cacheKey());
        QCOMPARE(other.color(QPalette::Button), QColor(0x80, 0xC0, 0xFF));

        // A window that is not active draws from its inactive group: the group stays, the key too.
        QPalette inactive = second;
        inactive.setCurrentColorGroup(QPalette::Inactive);
        const QPalette c = palettes.shared(inactive);
        QCOMPARE(c.currentColorGroup(), QPalette::Inactive);
        QCOMPARE(c.cacheKey(), a.cacheKey());
        QCOMPARE(palettes.size(), 2);
    }

    void keepsAtMostItsCapacity()
    {
        SharedPalettes palettes;
        const QPalette kept = palettes.shared(withButtonColour(Qt::red));
        for (int i = 0; i < 2 * SharedPalettes::Capacity; ++i) {
            palettes.shared(withButtonColour(QColor(i, 0, 255)));
            // Used again and again, it stays while the others make room for each other.
            QCOMPARE(palettes.shared(withButtonColour(Qt::red)).cacheKey(), kept.cacheKey());
        }
        QCOMPARE(palettes.size(), SharedPalettes::Capacity);
    }

    // Each window colours itself, so each opening gives its controls palettes of their own; the
    // pictures Fusion caches for them must be found again at the next opening, not made anew.
    void windowsOpenedAgainDrawUnderTheSameKeys_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("calculator's buttons") << 0;
        QTest::newRow("search dialog's buttons") << 1;
        QTest::newRow("graph window's field list") << 2;
    }

    void windowsOpenedAgainDrawUnderTheSameKeys()
    {
        QFETCH(int, window);
        auto *style = new ProgramStyle;
        auto *spy = new KeySpy;
        style->setBaseStyle(spy);
        QApplication::setStyle(style);

        std::set<qint64> opened[2];
        for (std::set<qint64> &keys : opened) {
            std::unique_ptr<QWidget> w;
            if (window == 0)
                w = std::make_unique<frmmolwt>();
            else if (window == 1)
                w = std::make_unique<frmfind>();
            else
                w = std::make_unique<frmgraph>();
            spy->keys.clear();
            QPixmap target(w->size());
            w->render(&target);
            keys = spy->keys;
        }
        QVERIFY(!opened[0].empty());
        QCOMPARE(opened[1], opened[0]);
    }

    // Message and input boxes ask for their icons at every opening: each is made once, and looks
    // as Fusion's in either direction.
    void standardIconsAreMadeOnce_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("picture");
        QTest::newRow("OK button") << QStyle::SP_DialogOkButton;
        QTest::newRow("Cancel button") << QStyle::SP_DialogCancelButton;
        QTest::newRow("warning") << QStyle::SP_MessageBoxWarning;
        QTest::newRow("arrow back, mirrored right to left") << QStyle::SP_ArrowBack;
    }

    void standardIconsAreMadeOnce()
    {
        QFETCH(QStyle::StandardPixmap, picture);
        ProgramStyle style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(style.standardIcon(picture).cacheKey(), style.standardIcon(picture).cacheKey());
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QWidget w;
            w.setLayoutDirection(direction);
            const QIcon icon = style.standardIcon(picture, nullptr, &w);
            QCOMPARE(style.standardIcon(picture, nullptr, &w).cacheKey(), icon.cacheKey());
            QCOMPARE(icon.pixmap(32).toImage(), fusion->standardIcon(picture, nullptr, &w).pixmap(32).toImage());
        }
    }

    // Drawn with the shared palette, a control looks exactly as Fusion draws it with its own.
    void drawsAsFusion_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("push button") << 0;
        QTest::newRow("default push button") << 1;
        QTest::newRow("combo box") << 2;
        QTest::newRow("spin box") << 3;
        QTest::newRow("slider") << 4;
    }

    void drawsAsFusion()
    {
        QFETCH(int, control);
        ProgramStyle style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette palette = withButtonColour(QColor(0xFF, 0xC0, 0x80));
        const QRect rect(4, 4, 100, 28);

        const auto enabled = [&](auto option) {
            option.palette = palette;
            option.rect = rect;
            option.state = QStyle::State_Enabled;
            return option;
        };
        const auto draw = [&](QStyle &s) {
            return drawn([&](QPainter &p) {
                if (control <= 1) {
                    QStyleOptionButton o = enabled(QStyleOptionButton());
                    o.state |= QStyle::State_Raised;
                    o.text = QStringLiteral("&Close");
                    if (control == 1)
                        o.features = QStyleOptionButton::DefaultButton;
                    s.drawControl(QStyle::CE_PushButton, &o, &p);
                } else if (control == 2) {
                    const QStyleOptionComboBox o = enabled(QStyleOptionComboBox());
                    s.drawComplexControl(QStyle::CC_ComboBox, &o, &p);
                } else if (control == 3) {
                    QStyleOptionSpinBox o = enabled(QStyleOptionSpinBox());
                    o.subControls = QStyle::SC_All;
                    s.drawComplexControl(QStyle::CC_SpinBox, &o, &p);
                } else {
                    QStyleOptionSlider o = enabled(QStyleOptionSlider());
                    o.orientation = Qt::Horizontal;
                    o.maximum = 10;
                    o.sliderPosition = o.sliderValue = 3;
                    o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
                    s.drawComplexControl(QStyle::CC_Slider, &o, &p);
                }
            });
        };
        QCOMPARE(draw(style), draw(*fusion));
    }

private:
    test::TestFolder m_folder;
};

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
