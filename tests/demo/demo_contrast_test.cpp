// Every text the demo draws reads against its own background with a contrast
// of at least 4.5 : 1, on every page, in the classic colours and in the
// desktop's, light and dark. The window is drawn into an image whose raster
// engine notes each text as it comes: its colour, and the colour most of its
// box had just before.
#include "testing.h"
#include "unit1d.h"

#include <QHash>
#include <QtGui/private/qpaintengine_raster_p.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct DrawnText {
    QString text;
    QColor pen;
    QColor background;
    QRect box; // in the image
};

// A raster image that records the texts drawn into it.
class TextRecorder : public QImage {
public:
    explicit TextRecorder(QSize size)
        : QImage(size, QImage::Format_RGB32)
        , m_engine(std::make_unique<Engine>(this))
    {
        fill(Qt::magenta);
    }

    QPaintEngine* paintEngine() const override { return m_engine.get(); }
    const std::vector<DrawnText>& Texts() const { return m_engine->texts; }

private:
    class Engine : public QRasterPaintEngine {
    public:
        explicit Engine(TextRecorder* image)
            : QRasterPaintEngine(image)
            , m_image(image)
        {
        }

        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            Record(p, item);
            QRasterPaintEngine::drawTextItem(p, item);
        }

        std::vector<DrawnText> texts;

    private:
        void Record(const QPointF& p, const QTextItem& item)
        {
            const QString text = item.text().trimmed();
            if (text.isEmpty())
                return;
            const QTransform& matrix = painter()->deviceTransform();
            const QRectF logical(p.x(), p.y() - item.ascent(), item.width(),
                                 item.ascent() + item.descent());
            QRect box = matrix.mapRect(logical).toAlignedRect() & m_image->rect();
            if (painter()->hasClipping())
                box &= matrix.mapRect(painter()->clipBoundingRect()).toAlignedRect();
            if (!systemClip().isEmpty())
                box &= systemClip().boundingRect();
            if (box.isEmpty())
                return;
            texts.push_back({text, painter()->pen().color(), MostOf(box), box});
        }

        QColor MostOf(const QRect& box) const
        {
            QHash<QRgb, int> counts;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ++counts[m_image->pixel(x, y)];
            QRgb most = 0;
            int best = -1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > best)
                    best = it.value(), most = it.key();
            return QColor::fromRgb(most);
        }

        const TextRecorder* m_image;
    };

    std::unique_ptr<Engine> m_engine;
};

// The name of the nearest named widget under a point, for the message.
QString WidgetAt(QWidget* window, QPoint at, bool* enabled)
{
    QWidget* widget = window->childAt(at);
    *enabled = !widget || widget->isEnabled();
    for (; widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty())
            return widget->objectName();
    return window->objectName();
}

struct ColourCase {
    const char* name;
    TSystemColors source;
    bool dark;
};

class DemoContrast : public ::testing::TestWithParam<ColourCase> {
protected:
    void SetUp() override
    {
        TApplication::Instance()->SetSystemColors(GetParam().source);
        if (GetParam().dark)
            qApp->setPalette(zkvtest::DarkPalette());
    }
    void TearDown() override { TApplication::Instance()->SetSystemColors(TSystemColors::Classic); }
};

TEST_P(DemoContrast, EveryTextOnEveryPageReads)
{
    TForm1 form;
    zkvtest::ShowAndWait(&form);
    QObject* pages = form.findChild<QObject*>(QStringLiteral("PageControl1"));
    ASSERT_TRUE(pages);
    QStringList seen;
    QStringList failures;
    for (int page = 0; page < pages->property("PageCount").toInt(); ++page) {
        pages->setProperty("ActivePageIndex", page);
        QApplication::processEvents();
        TextRecorder image(form.size());
        form.render(&image);
        for (const DrawnText& t : image.Texts()) {
            seen << t.text;
            bool enabled = true;
            const QString widget = WidgetAt(&form, t.box.center(), &enabled);
            // Disabled text is the dimmed kind that carries no contrast requirement.
            if (!enabled)
                continue;
            const qreal ratio = ContrastRatio(t.pen, t.background);
            if (ratio < 4.5)
                failures << QStringLiteral("page %1, %2: \"%3\" %4 on %5 (%6 : 1)")
                                .arg(page + 1)
                                .arg(widget, t.text, t.pen.name(), t.background.name())
                                .arg(ratio, 0, 'f', 2);
        }
    }
    // Texts drawn by the pack, by Qt's own edits and by the platform's controls.
    for (const char* text : {"Flat Style", "ZKVEdit1", "fsdfdsf", "Marigold", "Home page:"})
        EXPECT_TRUE(seen.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Colours, DemoContrast,
    ::testing::Values(ColourCase{"classic", TSystemColors::Classic, false},
                      ColourCase{"desktop_light", TSystemColors::Desktop, false},
                      ColourCase{"desktop_dark", TSystemColors::Desktop, true}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

} // namespace
