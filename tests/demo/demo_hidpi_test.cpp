// The whole demo window on screens of 1.25, 1.5 and 2 device pixels per pixel.
// Every page is drawn as one picture. The frame of every edit, combo box, list
// and memo on it, the box of every check box and radio button, and the check
// column and colour swatches of list rows land on whole device pixels at their
// scaled place: at every ratio they show only the colours they have at 1, none
// smoothed, none lost, and at 2 each pixel of the frames, check boxes and rows
// is a 2 x 2 block of its colour at 1.
#include "buttoncontrol.h"
#include "pagecontrol.h"
#include "testing.h"
#include "unit1d.h"
#include "zkvcolorlistbox.h"
#include "zkvimagechecklist.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The two outer logical pixels of a control, in the window's coordinates:
// where its frame rings are, with nothing of its text.
QList<QRect> FrameBand(const QRect& r)
{
    return {QRect(r.left(), r.top(), r.width(), 2), QRect(r.left(), r.bottom() - 1, r.width(), 2),
            QRect(r.left(), r.top(), 2, r.height()), QRect(r.right() - 1, r.top(), 2, r.height())};
}

using zkvtest::Colours;
using zkvtest::TPixels;

std::string Names(const QSet<QRgb>& colours)
{
    QStringList names;
    for (QRgb colour : colours)
        names << QColor(colour).name();
    names.sort();
    return names.isEmpty() ? std::string("none") : names.join(u' ').toStdString();
}

bool HasFrame(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget);
}

class DemoHiDpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        zkvtest::ShowAndWait(form.get());
        pages = form->findChild<TPageControl*>();
        ASSERT_NE(pages, nullptr);
    }

    // The framed controls of the page shown and its check box and radio button
    // squares, with the areas that must stay crisp in the window's coordinates.
    QList<std::pair<QWidget*, QList<QRect>>> CrispAreas() const
    {
        QList<std::pair<QWidget*, QList<QRect>>> areas;
        for (QWidget* widget : pages->ActivePage()->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const TButtonControl*>(widget);
            // The parts of a control (a spin edit's buttons, a combo box's list) are
            // checked with the control.
            if ((!HasFrame(widget) && !button) || !widget->isVisibleTo(form.get()) ||
                HasFrame(widget->parentWidget()) || widget->windowType() != Qt::Widget ||
                Covered(widget))
                continue;
            const QPoint at = widget->mapTo(form.get(), QPoint(0, 0));
            areas.append({widget, button ? QList<QRect>{button->BoxRect().translated(at)}
                                         : FrameBand(QRect(at, widget->size())) + Rows(widget)});
        }
        return areas;
    }

    // The parts of list rows drawn without text: the check column of a check
    // list and the swatches of a colour list.
    QList<QRect> Rows(QWidget* widget) const
    {
        QList<QRect> rows;
        const auto* checks = qobject_cast<const TZKVImageCheckList*>(widget);
        const auto* colours = qobject_cast<const TZKVColorListBox*>(widget);
        if (!checks && !colours)
            return rows;
        const auto* list = static_cast<const TCustomListBox*>(widget);
        const QRect client = list->viewport()->rect();
        for (int i = 0; i < list->Count(); ++i) {
            const QRect row = list->ItemRect(i);
            // Rows scrolled partly out of sight are left out.
            if (row.top() < client.top() || row.bottom() > client.bottom())
                continue;
            const QRect part = checks ? QRect(row.left(), row.top(),
                                              TZKVImageCheckList::CheckColumnWidth, row.height())
                                      : QRect(row.left() + 2, row.top() + 2, colours->BoxWidth(),
                                              row.height() - 4);
            rows << part.translated(list->viewport()->mapTo(form.get(), QPoint(0, 0)));
        }
        return rows;
    }

    // A control partly covered by a later sibling (the first page's band boxes
    // lie under its folder lists) shows only part of its frame.
    static bool Covered(const QWidget* widget)
    {
        const QObjectList& siblings = widget->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            const auto* other = qobject_cast<const QWidget*>(siblings[i]);
            if (other && other->isVisible() && other->geometry().intersects(widget->geometry()))
                return true;
        }
        return false;
    }

    std::unique_ptr<TForm1> form;
    TPageControl* pages = nullptr;
};

TEST_F(DemoHiDpi, AtTwoEveryFrameOfEveryPageIsItsPictureAtOneDoubled)
{
    int checked = 0;
    for (int page = 0; page < pages->PageCount(); ++page) {
        pages->SetActivePageIndex(page);
        zkvtest::ShowAndWait(form.get());
        const QImage one = zkvtest::RenderAt(form.get(), 1);
        const QImage two = zkvtest::RenderAt(form.get(), 2);
        for (const auto& [widget, crisp] : CrispAreas()) {
            SCOPED_TRACE(widget->objectName().toStdString());
            // A radio circle is drawn at the screen's own resolution, rounder than
            // its staircase at 1 doubled; it is held to the colour rule below.
            const auto* button = qobject_cast<const TButtonControl*>(widget);
            if (button && button->IsRadio())
                continue;
            ++checked;
            int wrong = 0;
            for (const QRect& band : crisp)
                for (int y = band.top(); y <= band.bottom(); ++y)
                    for (int x = band.left(); x <= band.right(); ++x)
                        for (int d = 0; d < 4; ++d)
                            wrong += two.pixel(2 * x + d % 2, 2 * y + d / 2) != one.pixel(x, y);
            EXPECT_EQ(wrong, 0) << "device pixels off their colour at 1, page " << page;
        }
    }
    // The pages hold some forty framed controls and a dozen check boxes; none
    // may slip through unchecked.
    EXPECT_GE(checked, 50);
}

TEST_F(DemoHiDpi, AtEveryRatioFramesAndBoxesShowOnlyTheirColours)
{
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        for (int page = 0; page < pages->PageCount(); ++page) {
            pages->SetActivePageIndex(page);
            zkvtest::ShowAndWait(form.get());
            const QImage one = zkvtest::RenderAt(form.get(), 1);
            const QImage scaled = zkvtest::RenderAt(form.get(), ratio);
            for (const auto& [widget, crisp] : CrispAreas()) {
                SCOPED_TRACE(widget->objectName().toStdString());
                for (const QRect& band : crisp) {
                    const QSet<QRgb> rings = Colours(one, band, TPixels::WhollyInside);
                    // No half-tone inside the rings: only their colours at 1 ...
                    const QSet<QRgb> smoothed =
                        Colours(scaled, band, TPixels::WhollyInside) - rings;
                    // ... and no ring lost: each colour still covers some device pixel.
                    const QSet<QRgb> lost = rings - Colours(scaled, band, TPixels::Touched);
                    EXPECT_TRUE(smoothed.isEmpty() && lost.isEmpty())
                        << "page " << page << ", band at " << band.x() << ',' << band.y() << ' '
                        << band.width() << 'x' << band.height() << ": " << Names(smoothed)
                        << " smoothed, " << Names(lost) << " lost";
                }
            }
        }
    }
}

} // namespace
