// The demo's main form: its components come from the form description
// Unit1D.dfm; this class holds the handlers that tie them together.
#pragma once

#include "form.h"
#include "vcl.h"

#include <QString>
#include <initializer_list>

class TForm1 : public TForm {
    Q_OBJECT
public:
    // Reads the compiled-in description.
    explicit TForm1(QWidget* parent = nullptr);
    // Reads the given description instead; throws EFormReadError if it is broken.
    explicit TForm1(QString description, QWidget* parent = nullptr);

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

    // "ImageCheckLists": each speed button makes the one call its hint shows.
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    // "ImageCheckLists": the options, the report of a toggled check, and
    // items dragged inside a list; the two lists take each other's drops,
    // which move the item inside the list it came from.
    void ZKVCheckBox1Click(QObject* Sender);
    void ZKVCheckBox2Click(QObject* Sender);
    void ZKVCheckBox3Click(QObject* Sender);
    void ZKVCheckBox9Click(QObject* Sender);
    void ZKVImageCheckList1ClickCheck(QObject* Sender);
    void ZKVImageCheckList1DragOver(QObject* Sender, QObject* Source, int X, int Y,
                                    Vcl::TDragState State, bool& Accept);
    void ZKVImageCheckList1DragDrop(QObject* Sender, QObject* Source, int X, int Y);

    // "ComboBoxs": each speed button makes the one call its hint shows.
    void SpeedButton9Click(QObject* Sender);
    void SpeedButton10Click(QObject* Sender);
    void SpeedButton11Click(QObject* Sender);
    void SpeedButton12Click(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void SpeedButton14Click(QObject* Sender);
    void SpeedButton15Click(QObject* Sender);
    void SpeedButton17Click(QObject* Sender);
    // "ComboBoxs": the export buttons copy the items of one control into the
    // other; into the image list box after emptying it, into the image box
    // after what it has.
    void SpeedButton16Click(QObject* Sender);
    void SpeedButton18Click(QObject* Sender);
    // "ComboBoxs": the report of the first image box, and the options.
    void ZKVImageBox1Click(QObject* Sender);
    void ZKVSpinEdit4Change(QObject* Sender);
    void ZKVSpinEdit5Change(QObject* Sender);
    void ZKVRadioGroup4Click(QObject* Sender);

    // "ListBoxs": each speed button makes the one call its hint shows.
    void SpeedButton19Click(QObject* Sender);
    void SpeedButton20Click(QObject* Sender);
    void SpeedButton21Click(QObject* Sender);
    void SpeedButton22Click(QObject* Sender);
    void SpeedButton23Click(QObject* Sender);
    void SpeedButton24Click(QObject* Sender);
    void SpeedButton25Click(QObject* Sender);
    void SpeedButton26Click(QObject* Sender);
    void SpeedButton27Click(QObject* Sender);
    void SpeedButton28Click(QObject* Sender);
    void SpeedButton29Click(QObject* Sender);
    void SpeedButton30Click(QObject* Sender);
    // "ListBoxs": the report of the image list box, and the options.
    void ZKVImageList2Click(QObject* Sender);
    void ZKVCheckBox4Click(QObject* Sender);
    void ZKVCheckBox5Click(QObject* Sender);
    void ZKVColorComboBox5Click(QObject* Sender);
    void ZKVColorComboBox6Click(QObject* Sender);
    // "ListBoxs": an item dragged inside its list moves to the row it is
    // dropped on; a list of the other kind refuses it.
    void ZKVImageList2DragOver(QObject* Sender, QObject* Source, int X, int Y,
                               Vcl::TDragState State, bool& Accept);
    void ZKVImageList2DragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void ZKVBandList1DragOver(QObject* Sender, QObject* Source, int X, int Y, Vcl::TDragState State,
                              bool& Accept);
    void ZKVBandList1DragDrop(QObject* Sender, QObject* Source, int X, int Y);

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
    // The form's component of that name and class (the description made it).
    template <class T> T* Find(const char* name) const;
    // Copies the Value of a colour picker into a colour property of another component.
    void CopyColour(const char* picker, const char* target, const char* property);
};

// The compiled-in description of TForm1.
QString Form1Description();
