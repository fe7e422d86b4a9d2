// The demo's main form: its components come from the form description
// Unit1D.dfm; this class holds the handlers that tie them together.
#pragma once

#include "form.h"

#include <QString>
#include <initializer_list>

class TForm1 : public TForm {
    Q_OBJECT
public:
    // Reads the compiled-in description.
    explicit TForm1(QWidget* parent = nullptr);
    // Reads the given description instead; throws EFormReadError if it is broken.
    explicit TForm1(const QString& description, QWidget* parent = nullptr);

public slots:
    // "Edits": the float spin edit's number format follows the item picked
    // (the items are not in the format type's own order).
    void ZKVRadioGroup1Click(QObject* Sender);
    // "EditDate": the date order follows the item picked.
    void ZKVRadioGroup2Click(QObject* Sender);
    // "EditDate": the month and year formats of the date edit follow the
    // item picked in each combo box; typed text that picks no item does nothing.
    void ZKVComboBox3Change(QObject* Sender);
    void ZKVComboBox4Change(QObject* Sender);
    // "Color and Font ": each colour picker colours its panel, the small one
    // the memo's text.
    void ZKVColorComboBox3Click(QObject* Sender);
    // "Color and Font ": the memo takes the family and the size picked; a size
    // that is no whole number fails with the conversion error and changes nothing.
    void ZKVFontComboBox1Click(QObject* Sender);
    void ZKVFontSizeBox1Click(QObject* Sender);
    void ZKVColorListBox1Click(QObject* Sender);
    void ZKVColorComboBox4Click(QObject* Sender);

    // The About page's links: open the address, then mark the link visited.
    void Label11Click(QObject* Sender);
    void Label12Click(QObject* Sender);

private:
    void OpenLink(const QString& controlName, const QString& scheme);
    // Sets `property` of component `target` to the value named at position
    // `index` of `values`; an index outside the list sets nothing.
    void SetByIndex(const char* target, const char* property, int index,
                    std::initializer_list<const char*> values);
    int ItemIndexOf(const char* component) const;
    // Copies the Value of a colour picker into a colour property of another component.
    void CopyColour(const char* picker, const char* target, const char* property);
};

// The compiled-in description of TForm1.
QString Form1Description();
