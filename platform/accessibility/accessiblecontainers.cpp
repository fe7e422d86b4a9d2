#include "accessiblecontainers.h"

#include "accessibility.h"
#include "canvas.h"
#include "customgroupbox.h"
#include "form.h"
#include "label.h"
#include "pagecontrol.h"
#include "panel.h"
#include "statusbar.h"

namespace {

QString LabelCaption(QWidget* widget)
{
    const auto* label = static_cast<TCustomLabel*>(widget);
    return label->ShowAccelChar() ? StripAccelerator(label->Caption()) : label->Caption();
}

QString GroupCaption(QWidget* widget)
{
    return StripAccelerator(static_cast<TCustomGroupBox*>(widget)->Caption());
}

QString PanelCaption(QWidget* widget)
{
    return static_cast<TPanel*>(widget)->Caption();
}

QString NoCaption(QWidget*)
{
    return {};
}

// The panels as they are drawn, left to right; or the one text across the bar.
QString StatusText(QWidget* widget)
{
    const auto* bar = static_cast<TStatusBar*>(widget);
    if (bar->SimplePanel())
        return bar->SimpleText();
    QStringList texts;
    for (int i = 0; i < bar->Panels()->Count(); ++i) {
        const QString text = bar->Panels()->Items(i)->Text();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral(", "));
}

template <typename T>
void RegisterCaption(const char* className, QAccessible::Role role, QString (*caption)(QWidget*))
{
    // A lambda without captures converts to the plain function pointer the
    // registry keeps, so each class gets its own small constructor.
    static QAccessible::Role s_role;
    static QString (*s_caption)(QWidget*);
    s_role = role;
    s_caption = caption;
    RegisterAccessible(className, [](QObject* object) -> QAccessibleInterface* {
        auto* widget = qobject_cast<T*>(object);
        return widget ? new TCaptionAccessible(widget, s_role, s_caption) : nullptr;
    });
}

const bool g_registered = [] {
    RegisterCaption<TCustomLabel>("TCustomLabel", QAccessible::StaticText, LabelCaption);
    RegisterCaption<TCustomGroupBox>("TCustomGroupBox", QAccessible::Grouping, GroupCaption);
    RegisterCaption<TPanel>("TPanel", QAccessible::Pane, PanelCaption);
    RegisterCaption<TPageControl>("TPageControl", QAccessible::PageTabList, NoCaption);
    RegisterCaption<TStatusBar>("TStatusBar", QAccessible::StatusBar, StatusText);
    // A form's name is its title, which Qt already reads.
    RegisterCaption<TForm>("TForm", QAccessible::Window, NoCaption);
    RegisterAccessible("TTabSheet", [](QObject* object) -> QAccessibleInterface* {
        auto* sheet = qobject_cast<TTabSheet*>(object);
        return sheet ? new TTabSheetAccessible(sheet) : nullptr;
    });
    return true;
}();

} // namespace

// --- Labels, panels, group boxes, page controls, status bars, forms -----------

TCaptionAccessible::TCaptionAccessible(QWidget* widget, QAccessible::Role role,
                                       QString (*caption)(QWidget*))
    : QAccessibleWidget(widget, role)
    , m_caption(caption)
{
}

QString TCaptionAccessible::text(QAccessible::Text t) const
{
    // A name set by the program (accessibleName) comes before the caption.
    const QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !own.isEmpty())
        return own;
    return m_caption(widget());
}

// --- Sheets of a page control --------------------------------------------------

TTabSheetAccessible::TTabSheetAccessible(TTabSheet* sheet)
    : QAccessibleWidget(sheet, QAccessible::PageTab)
{
}

TTabSheet* TTabSheetAccessible::Sheet() const
{
    return static_cast<TTabSheet*>(widget());
}

QString TTabSheetAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !own.isEmpty())
        return own;
    return StripAccelerator(Sheet()->Caption());
}

QAccessible::State TTabSheetAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const TPageControl* pages = Sheet()->PageControl();
    s.selectable = pages != nullptr;
    s.selected = pages && pages->ActivePage() == Sheet();
    // The tab of a page not shown is still there to be read and pressed.
    s.invisible = !pages || !pages->isVisible() || !Sheet()->TabVisible();
    s.offscreen = !s.selected;
    return s;
}

QStringList TTabSheetAccessible::actionNames() const
{
    return Sheet()->PageControl() && Sheet()->TabVisible()
               ? QStringList{QAccessibleActionInterface::pressAction()}
               : QStringList{};
}

void TTabSheetAccessible::doAction(const QString& actionName)
{
    if (actionName == QAccessibleActionInterface::pressAction() && Sheet()->PageControl() &&
        Sheet()->TabVisible())
        Sheet()->PageControl()->SelectPage(Sheet());
}

QStringList TTabSheetAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}
