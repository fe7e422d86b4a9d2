// The bases that the standard controls and the pack's controls share, on
// their own: what they do is what every control built on them inherits.
#include "customcombobox.h"
#include "customedit.h"
#include "stringlist.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A description's properties, written in its order while the control loads,
// then Loaded, as the form reader does.
template <class Control>
void Load(Control& control, const std::function<void(Control&)>& writeProperties)
{
    // The flag must be up before the first property is written, so that the control can tell a
    // description being loaded from later changes. Loaded comes last, when text and items are both
    // there whatever their order.
    control.SetComponentStateFlag(Vcl::csLoading, true);
    writeProperties(control);
    control.Loaded();
}

struct ComboTextCase {
    const char* name;
    TCustomComboBox::TComboBoxStyle style;
    // True writes Text before the items are set, false after; the items are set in either case.
    bool textBeforeItems;
    QString expected;
};

TEST(TCustomComboBox, KeepsTheTextOfADescriptionWhereverItsItemsCome)
{
    const ComboTextCase cases[] = {
        {"edit, text before items", TCustomComboBox::csDropDown, true, "Typed"},
        {"edit, text after items", TCustomComboBox::csDropDown, false, "Typed"},
        {"simple, text before items", TCustomComboBox::csSimple, true, "Typed"},
        {"list, text naming an item after items", TCustomComboBox::csDropDownList, false, "Beta"},
    };
    for (const ComboTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCustomComboBox combo(nullptr, c.style);
        TStringList items;
        items.Add(QStringLiteral("Alpha"));
        items.Add(QStringLiteral("Beta"));
        // "Typed" matches no item, so it can survive only as free text. The list style gets
        // "Beta", the second item, so falling back to the first one would not pass.
        const QString text = c.style == TCustomComboBox::csDropDownList ? QStringLiteral("Beta")
                                                                        : QStringLiteral("Typed");
        // The control type is named explicitly because it cannot be deduced through std::function
        // from a lambda.
        Load<TCustomComboBox>(combo, [&](TCustomComboBox& box) {
            if (c.textBeforeItems)
                box.setProperty("Text", text);
            box.SetItems(&items);
            if (!c.textBeforeItems)
                box.setProperty("Text", text);
        });
        EXPECT_EQ(combo.Text(), c.expected);
        EXPECT_EQ(combo.Items()->Count(), 2);
    }
}

struct EditCaseCase {
    const char* name;
    TCustomEdit::TEditCharCase charCase;
    QString expected;
};

TEST(TCustomEdit, TextSetInAnyWayTakesTheCharCase)
{
    const EditCaseCase cases[] = {
        {"normal", TCustomEdit::ecNormal, "MiXed Case 42"},
        {"upper", TCustomEdit::ecUpperCase, "MIXED CASE 42"},
        {"lower", TCustomEdit::ecLowerCase, "mixed case 42"},
    };
    // Holds capitals and small letters, so both conversions must change it, while the spaces and
    // digits must come through as they are.
    const QString given = QStringLiteral("MiXed Case 42");
    for (const EditCaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCustomEdit edit;
        // Set while the edit is still empty, so the conversion has to happen as each text arrives
        // and not when the case is chosen.
        edit.SetCharCase(c.charCase);
        edit.SetText(given);
        EXPECT_EQ(edit.Text(), c.expected);
        // Emptied before the next way of setting it, or the text left by the previous one would
        // satisfy the check even if the property write did nothing.
        edit.SetText(QString());
        edit.setProperty("Text", given);
        EXPECT_EQ(edit.Text(), c.expected);
        edit.SetText(QString());
        // Caption is a third way to the same text: what is written here is read back through
        // Text(), converted like the others.
        edit.setProperty("Caption", given);
        EXPECT_EQ(edit.Text(), c.expected);
    }
}

} // namespace
