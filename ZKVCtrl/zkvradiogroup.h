// The pack's radio group: a group box holding one radio button per line of
// Items, laid out down Columns columns, with ItemIndex the checked one.
#pragma once

#include "zkvgroupbox.h"
#include "zkvradiobutton.h"

class TStringList;
class TStrings;
class TZKVRadioGroup;

/// An item button. Only its radio group creates it; it never hot-tracks.
class TZKVGroupButton : public TZKVRadioButton {
    Q_OBJECT
public:
    explicit TZKVGroupButton(TZKVRadioGroup* group);
    ~TZKVGroupButton() override;

    void CNCommand(int code) override;
    // The button's own OnKeyDown, then the group's with the same key.
    void KeyDown(quint16& Key, Vcl::TShiftState Shift) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TZKVRadioGroup* m_group;
    bool m_handlingClick = false;
};

/// Flat group box of radio buttons made from a list of captions, in columns.
class TZKVRadioGroup : public TZKVCustomGroupBox {
    Q_OBJECT
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)

public:
    explicit TZKVRadioGroup(QWidget* parent = nullptr);
    ~TZKVRadioGroup() override;

    int Columns() const { return m_columns; }
    // 1 to 16; a change lays the buttons out again.
    void SetColumns(int value);
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);
    TStrings* Items() const;
    void SetItems(TStrings* value);

    // The item buttons, in item order.
    const QList<TZKVGroupButton*>& Buttons() const { return m_buttons; }
    // Asked by the buttons before they accept a click, Backspace or space.
    virtual bool AllowsChange() { return true; }

    void Loaded() override;

protected:
    void CMEnabledChanged() override;
    void CMFontChanged() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TZKVGroupButton;
    // The form's values arrive without side effects; the buttons are built at
    // the end of loading.
    bool ReadingForm() const { return IsLoading(); }
    void ItemsChanged();
    void ResizeButtonList(int count);
    void RebuildButtons();
    void LayOutButtons();
    void ItemButtonClick(QObject* sender);

    QList<TZKVGroupButton*> m_buttons;
    TStringList* m_items;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_updatingButtons = false;
};
