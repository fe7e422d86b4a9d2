// The pack's radio group: a group box holding one radio button per line of
// Items, laid out down Columns columns, with ItemIndex the checked one.
#pragma once

#include "customradiogroup.h"
#include "zkvgroupbox.h"
#include "zkvradiobutton.h"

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
class TZKVRadioGroup : public TCustomRadioGroup<TZKVCustomGroupBox, TZKVGroupButton> {
    Q_OBJECT
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)

public:
    explicit TZKVRadioGroup(QWidget* parent = nullptr);
    ~TZKVRadioGroup() override;

    void SetItemIndex(int value);

    // Asked by the buttons before they accept a click, Backspace or space.
    virtual bool AllowsChange() { return true; }

    void Loaded() override;

protected:
    void RebuildButtons() override;

private:
    friend class TZKVGroupButton;
    void ResizeButtonList(int count);
    void ItemButtonClick(QObject* sender);

    bool m_updatingButtons = false;
};
