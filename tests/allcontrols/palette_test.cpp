// The pack's colours in a program that knows only Qt's QApplication: the
// system colours are the palette's, light or dark, they follow a palette
// changed at run time, and a control in a plain QWidget shows that widget's
// background. Classic and desktop colours are chosen by a call or by the
// environment, with the application object's default beneath both.
#include "colors.h"
#include "testing.h"
#include "zkvcheckbox.h"
#include "zkvedit.h"
#include "zkvlabel.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

// The palette the platform gave the program before any test changed it.
QPalette g_lightPalette;

TColor Rgb(const QColor& color)
{
    return FromQColor(color);
}

// A plain Qt window, as a user's program or a uic form makes one: a flat edit
// and a check box in a layout, and a panel of its own colour holding a second
// check box.
class PlainWindow {
public:
    PlainWindow()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TZKVEdit;
        edit->setText(QString());
        checkBox = new TZKVCheckBox;
        checkBox->setText(QStringLiteral("Ok"));
        panel = new QWidget;
        panel->setAutoFillBackground(true);
        QPalette own = panel->palette();
        own.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
        panel->setPalette(own);
        panel->setFixedSize(120, 30);
        panelCheckBox = new TZKVCheckBox(panel);
        panelCheckBox->setText(QStringLiteral("Ok"));
        panelCheckBox->move(4, 4);
        layout->addWidget(edit);
        layout->addWidget(checkBox);
        layout->addWidget(panel);
        window->resize(200, 120);
        zkvtest::ShowAndWait(window.get());
    }

    std::unique_ptr<QWidget> window;
    TZKVEdit* edit;
    TZKVCheckBox* checkBox;
    QWidget* panel;
    TZKVCheckBox* panelCheckBox;
};

// Right of the short caption: where a check box shows only its background.
const QPoint kCheckBoxBackground(90, 2);

class Palette : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetSystemColors(TSystemColors::Desktop);
        qApp->setPalette(g_lightPalette);
    }
    void TearDown() override
    {
        SetSystemColors(TSystemColors::Desktop);
        qApp->setPalette(g_lightPalette);
    }

    static void Use(const QPalette& palette)
    {
        qApp->setPalette(palette);
        QApplication::processEvents();
    }
};

struct PaletteCase {
    const char* name;
    QPalette (*palette)();
};

const PaletteCase kPalettes[] = {
    {"light", [] { return g_lightPalette; }},
    {"dark", [] { return zkvtest::DarkPalette(); }},
};

// The field of the edit is the palette's base, its resting rings the window's
// face; the check box shows the window behind it, and inside a panel of
// another colour that panel's.
TEST_F(Palette, ControlsTakeThePaletteRoles)
{
    for (const PaletteCase& c : kPalettes) {
        SCOPED_TRACE(c.name);
        const QPalette palette = c.palette();
        Use(palette);
        PlainWindow w;

        const QImage edit = zkvtest::Grab(w.edit);
        const int h = edit.height();
        EXPECT_EQ(PixelAt(edit, 1, h / 2), Rgb(palette.color(QPalette::Window))) << "face ring";
        EXPECT_EQ(PixelAt(edit, 2, h / 2), Rgb(palette.color(QPalette::Base))) << "inner ring";
        EXPECT_EQ(PixelAt(edit, edit.width() / 2, h / 2), Rgb(palette.color(QPalette::Base)))
            << "field";

        const QImage window = zkvtest::Grab(w.window.get());
        const QPoint cell = w.checkBox->geometry().topLeft() + kCheckBoxBackground;
        EXPECT_EQ(PixelAt(window, cell.x(), cell.y()), Rgb(palette.color(QPalette::Window)))
            << "check box on the window";
        const QPoint inPanel =
            w.panelCheckBox->mapTo(w.window.get(), QPoint(0, 0)) + kCheckBoxBackground;
        EXPECT_EQ(PixelAt(window, inPanel.x(), inPanel.y()), 0x996633) << "check box on the panel";
        EXPECT_EQ(ColorToRGB(clWindowText), Rgb(palette.color(QPalette::Text)));
    }
}

// Under the dark palette no part of the flat edit or the check box is drawn
// lighter than the palette's light shade, except their text.
TEST_F(Palette, DarkStaysDark)
{
    const QPalette dark = zkvtest::DarkPalette();
    Use(dark);
    PlainWindow w;
    w.checkBox->setText(QString());
    // The frame over the box has a fixed colour of its own (orange by default).
    w.checkBox->SetColorFrame(clBtnShadow);
    // Nor the caret, which is drawn in the text colour.
    w.edit->clearFocus();
    QApplication::processEvents();
    const qreal limit = dark.color(QPalette::Light).lightnessF();
    for (QWidget* control : {static_cast<QWidget*>(w.edit), static_cast<QWidget*>(w.checkBox)}) {
        const QImage image = zkvtest::Grab(control);
        int light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                light += image.pixelColor(x, y).lightnessF() > limit;
        EXPECT_EQ(light, 0) << control->metaObject()->className();
    }
}

// A palette changed while the window is open repaints the controls in it, and
// so does a change of the source of the system colours.
TEST_F(Palette, ChangesAtRunTimeRepaint)
{
    PlainWindow w;
    const auto field = [&w] {
        const QImage image = zkvtest::Grab(w.edit);
        return PixelAt(image, image.width() / 2, image.height() / 2);
    };
    const auto ring = [&w] { return PixelAt(zkvtest::Grab(w.edit), 1, 5); };
    const QPalette dark = zkvtest::DarkPalette();
    struct Step {
        const char* name;
        std::function<void()> action;
        TColor field;
        TColor ring;
    };
    const Step steps[] = {
        {"light", [] {}, Rgb(g_lightPalette.color(QPalette::Base)),
         Rgb(g_lightPalette.color(QPalette::Window))},
        {"dark", [&] { Use(dark); }, Rgb(dark.color(QPalette::Base)),
         Rgb(dark.color(QPalette::Window))},
        {"classic by call", [] { SetSystemColors(TSystemColors::Classic); }, 0xFFFFFF, 0xC8D0D4},
        {"desktop by call", [] { SetSystemColors(TSystemColors::Desktop); },
         Rgb(dark.color(QPalette::Base)), Rgb(dark.color(QPalette::Window))},
        {"light again", [] { Use(g_lightPalette); }, Rgb(g_lightPalette.color(QPalette::Base)),
         Rgb(g_lightPalette.color(QPalette::Window))},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        QApplication::processEvents();
        EXPECT_EQ(field(), step.field);
        EXPECT_EQ(ring(), step.ring);
    }
}

// A plain parent that changes its background while the window is open: the
// check box in it shows the new one, and its caption stays readable there.
TEST_F(Palette, CheckBoxFollowsItsParentsBackground)
{
    Use(zkvtest::DarkPalette());
    PlainWindow w;
    QPalette white = w.panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    w.panel->setPalette(white);
    QApplication::processEvents();
    const QImage panel = zkvtest::Grab(w.panel);
    const QPoint cell = w.panelCheckBox->pos() + kCheckBoxBackground;
    EXPECT_EQ(PixelAt(panel, cell.x(), cell.y()), 0xFFFFFF);
    EXPECT_GE(ContrastRatio(w.panelCheckBox->FontColorOnBackground(), Qt::white), 4.5);
    EXPECT_GE(ContrastRatio(w.panelCheckBox->palette().color(QPalette::WindowText), Qt::white),
              4.5);
}

// Text whose colour follows the desktop stays readable on a fixed background
// of the form, as a light text colour of a dark desktop on a white panel.
TEST_F(Palette, TextKeepsItsContrastOnFixedBackgrounds)
{
    Use(zkvtest::DarkPalette());
    QWidget window;
    auto* label = new TZKVLabel(&window);
    label->setObjectName(QStringLiteral("Label"));
    label->SetColor(clWhite);
    label->SetCaption(QStringLiteral("Readable"));
    const QColor text = label->FontColorOnBackground();
    EXPECT_GE(ContrastRatio(text, Qt::white), 4.5);
    EXPECT_GE(ContrastRatio(label->palette().color(QPalette::WindowText), Qt::white), 4.5);
}

struct ReadableCase {
    const char* name;
    QRgb text;
    QRgb background;
};

// A pair that reads well stays as it is; one that does not moves towards black
// on light backgrounds and towards white on dark ones, as far as 7 : 1, and
// no further.
TEST(Readable, MovesUnreadableTextTowardsBlackOrWhite)
{
    const ReadableCase cases[] = {
        {"black on white", 0x000000, 0xffffff},      {"light text on white", 0xf0f0f0, 0xffffff},
        {"blue on dark", 0x0000ff, 0x353535},        {"grey on mid grey", 0x808080, 0x767676},
        {"white on light blue", 0xffffff, 0xadc1fa}, {"dark text on dark", 0x101010, 0x262626},
    };
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor text = QColor::fromRgb(c.text);
        const QColor background = QColor::fromRgb(c.background);
        const QColor readable = ReadableOn(text, background);
        EXPECT_GE(ContrastRatio(readable, background), 4.5);
        if (ContrastRatio(text, background) >= 4.5)
            EXPECT_EQ(readable, text);
        else
            EXPECT_NEAR(ContrastRatio(readable, background),
                        std::min(7.0, std::max(ContrastRatio(Qt::black, background),
                                               ContrastRatio(Qt::white, background))),
                        0.3)
                << "moved as far as 7 : 1, or to black or white";
    }
}

// What a program of each kind gets, by the environment and by a call: the
// probe (this program started again) prints the source in effect.
struct SourceCase {
    const char* name;
    const char* application; // qt or pack
    const char* environment; // ZKV_SYSTEM_COLORS, or nullptr for none
    const char* call;        // none, classic or desktop
    const char* expected;
    bool warns = false; // about a value it does not know
};

TEST(SystemColorSource, ChosenByCallOverEnvironmentOverDefault)
{
    const SourceCase cases[] = {
        {"QApplication", "qt", nullptr, "none", "desktop"},
        {"TApplication", "pack", nullptr, "none", "classic"},
        {"QApplication, environment classic", "qt", "classic", "none", "classic"},
        {"TApplication, environment desktop", "pack", "desktop", "none", "desktop"},
        {"environment in capitals", "pack", " Desktop ", "none", "desktop"},
        {"environment unknown", "pack", "dark", "none", "classic", true},
        {"QApplication, call classic", "qt", nullptr, "classic", "classic"},
        {"TApplication, call desktop", "pack", nullptr, "desktop", "desktop"},
        {"call over environment", "pack", "desktop", "classic", "classic"},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("ZKV_SYSTEM_COLORS"));
        if (c.environment)
            environment.insert(QStringLiteral("ZKV_SYSTEM_COLORS"), QLatin1String(c.environment));
        probe.setProcessEnvironment(environment);
        probe.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--probe"), QLatin1String(c.application), QLatin1String(c.call)});
        ASSERT_TRUE(probe.waitForFinished(60000));
        const QByteArray errors = probe.readAllStandardError();
        EXPECT_EQ(probe.exitCode(), 0) << errors.toStdString();
        EXPECT_EQ(errors.contains("ZKV_SYSTEM_COLORS=dark"), c.warns) << errors.toStdString();
        const QStringList words = QString::fromLatin1(probe.readAllStandardOutput()).split(' ');
        ASSERT_EQ(words.size(), 2);
        EXPECT_EQ(words[0], QLatin1String(c.expected));
        // The face colour in effect (RRGGBB): the classic table's, or the platform palette's
        // window.
        EXPECT_EQ(words[1] == QStringLiteral("d4d0c8"), words[0] == QStringLiteral("classic"));
    }
}

} // namespace

// --probe qt|pack none|classic|desktop: prints the source of the system
// colours in effect and the RGB value of clBtnFace, then ends.
int Probe(const char* application, const char* call)
{
    int argc = 1;
    char name[] = "palette_probe";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    if (std::strcmp(application, "pack") == 0)
        app = std::make_unique<TApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    if (std::strcmp(call, "classic") == 0 || std::strcmp(call, "desktop") == 0) {
        const TSystemColors source =
            std::strcmp(call, "classic") == 0 ? TSystemColors::Classic : TSystemColors::Desktop;
        if (auto* pack = qobject_cast<TApplication*>(app.get()))
            pack->SetSystemColors(source);
        else
            SetSystemColors(source);
    }
    const TColor face = ColorToRGB(clBtnFace);
    std::printf("%s %02x%02x%02x", SystemColors() == TSystemColors::Classic ? "classic" : "desktop",
                face & 0xFF, (face >> 8) & 0xFF, (face >> 16) & 0xFF);
    return 0;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 4 && std::strcmp(argv[1], "--probe") == 0)
        return Probe(argv[2], argv[3]);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    g_lightPalette = QApplication::palette();
    return RUN_ALL_TESTS();
}
