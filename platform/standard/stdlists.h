// The class library's lists in the classic look: TComboBox, a drop-down list
// (or an edit with one) framed by the sunken client edge with the classic
// arrow button; TListBox; and TCheckListBox, a list box whose rows carry a
// check box of two or three states.
#pragma once

#include "customcombobox.h"
#include "customlistbox.h"

/// A combo box.
class TComboBox : public TCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(bool AutoDropDown READ AutoDropDown WRITE SetAutoDropDown)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(QString TextHint READ TextHint WRITE SetTextHint)
    Q_PROPERTY(TNotifyEvent OnCloseUp READ OnCloseUp WRITE SetOnCloseUp DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnSelect READ OnSelect WRITE SetOnSelect DESIGNABLE false)

public:
    enum TEditCharCase : int { ecNormal, ecUpperCase, ecLowerCase };
    Q_ENUM(TEditCharCase)

    explicit TComboBox(QWidget* parent = nullptr);

    // Typing in the list styles selects the item that starts with what was typed.
    bool AutoComplete() const { return m_autoComplete; }
    void SetAutoComplete(bool value) { m_autoComplete = value; }
    // Typing opens the list.
    bool AutoDropDown() const { return m_autoDropDown; }
    void SetAutoDropDown(bool value) { m_autoDropDown = value; }
    // The case the edit turns typed text into.
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase value);
    // Shown, greyed, while an editable box is empty.
    QString TextHint() const { return m_textHint; }
    void SetTextHint(const QString& value);
    // After the list closes; OnSelect when the user picks an item.
    TNotifyEvent OnCloseUp() const { return m_onCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& handler) { m_onCloseUp = handler; }
    TNotifyEvent OnSelect() const { return m_onSelect; }
    void SetOnSelect(const TNotifyEvent& handler) { m_onSelect = handler; }

    // The arrow button inside the edge, and the field left of it.
    QRect ButtonRect() const;
    QRect FieldRect() const;

protected:
    void CNCommand(int code) override;
    void Change() override;
    void KeyPress(QChar& Key) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void PaintEdge(QPainter& painter);
    void PaintButton(QPainter& painter);
    void PaintField(QPainter& painter);

private:
    void PlaceEditField();

    bool m_autoComplete = true;
    bool m_autoDropDown = false;
    bool m_selecting = false;
    TEditCharCase m_charCase = ecNormal;
    QString m_textHint;
    TNotifyEvent m_onCloseUp;
    TNotifyEvent m_onSelect;
};

/// A list box.
class TListBox : public TCustomListBox {
    Q_OBJECT
    Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)

public:
    explicit TListBox(QWidget* parent = nullptr);

    // Stored: Qt's list finds the row a typed prefix starts.
    bool AutoComplete() const { return m_autoComplete; }
    void SetAutoComplete(bool value) { m_autoComplete = value; }
    // Stored: tab characters in rows are drawn as blanks.
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int value) { m_tabWidth = qMax(0, value); }

private:
    bool m_autoComplete = true;
    int m_tabWidth = 0;
};

/// A list box whose rows carry a check box.
class TCheckListBox : public TListBox {
    Q_OBJECT
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TNotifyEvent OnClickCheck READ OnClickCheck WRITE SetOnClickCheck DESIGNABLE false)

public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    // A click on the box then steps through grayed as well.
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value) { m_allowGrayed = value; }
    // A one-pixel frame round each box instead of the sunken edge.
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    // The style a description gives; the rows are drawn by the control in
    // every style, to make room for the boxes.
    TListBoxStyle Style() const { return m_style; }
    void SetStyle(TListBoxStyle value);

    // Per row; an index outside the items throws "List index out of bounds".
    Q_INVOKABLE bool Checked(int index) const;
    Q_INVOKABLE void SetChecked(int index, bool value);
    Q_INVOKABLE Vcl::TCheckBoxState State(int index) const;
    Q_INVOKABLE void SetState(int index, Vcl::TCheckBoxState value);
    Q_INVOKABLE bool ItemEnabled(int index) const;
    Q_INVOKABLE void SetItemEnabled(int index, bool value);
    Q_INVOKABLE void CheckAll(Vcl::TCheckBoxState state, bool allowGrayed = true,
                              bool allowDisabled = true);

    // Raised when the user changes a row's box, by mouse or space bar.
    TNotifyEvent OnClickCheck() const { return m_onClickCheck; }
    void SetOnClickCheck(const TNotifyEvent& handler) { m_onClickCheck = handler; }
    void ClickCheck();

    // The box column's width: the 13-pixel box and a pixel either side.
    static constexpr int kCheckWidth = 15;
    // The box of a row, in client coordinates.
    QRect CheckRect(int index) const;

protected:
    void CNDrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CheckIndex(int index) const;
    void ToggleClickCheck(int index);

    bool m_allowGrayed = false;
    bool m_flat = true;
    TListBoxStyle m_style = lbStandard;
    TNotifyEvent m_onClickCheck;
};
