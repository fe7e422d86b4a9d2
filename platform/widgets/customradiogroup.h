// What every radio group shares, whatever its frame and its buttons: the list
// of captions, one button per caption, and the buttons laid out down Columns
// columns below the caption line. The frame (Box) and the button class
// (Button) are the group's own, and so is how the checked button follows
// ItemIndex; a group publishes the properties it names itself.
#pragma once

#include "font.h"
#include "stringlist.h"

#include <QList>
#include <QResizeEvent>

#include <climits>

template <class Box, class Button> class TCustomRadioGroup : public Box {
public:
    // At most maxButtons items get a button; the rest stay in Items.
    explicit TCustomRadioGroup(QWidget* parent, int maxButtons = INT_MAX)
        : Box(parent)
        , m_items(new TStringList(this))
        , m_maxButtons(maxButtons)
    {
        this->SetClickEvents(false);
        QObject::connect(m_items, &TStrings::Changed, this, [this] { ItemsChanged(); });
    }
    ~TCustomRadioGroup() override { QObject::disconnect(m_items, nullptr, this, nullptr); }

    // 1 to 16; a change lays the buttons out again.
    int Columns() const { return m_columns; }
    void SetColumns(int value)
    {
        value = qBound(1, value, 16);
        if (value == m_columns)
            return;
        m_columns = value;
        LayOutButtons();
        this->Invalidate();
    }
    int ItemIndex() const { return m_itemIndex; }
    TStrings* Items() const { return m_items; }
    void SetItems(TStrings* value)
    {
        if (value)
            m_items->Assign(*value);
    }
    // The item buttons, in item order.
    const QList<Button*>& Buttons() const { return m_buttons; }

protected:
    // How many items get a button.
    int ButtonCount() const { return qMin(m_items->Count(), m_maxButtons); }
    // Makes one button per item (ButtonCount), with the item's caption.
    virtual void RebuildButtons() = 0;

    void LayOutButtons()
    {
        if (m_buttons.isEmpty() || this->IsLoading())
            return;
        const int textHeight = TextHeight(*this->Font());
        const int count = int(m_buttons.size());
        const int perColumn = (count + m_columns - 1) / m_columns;
        const int buttonWidth = (this->Width() - 10) / m_columns;
        // The caption line takes the top; the spare pixels are split above and below.
        const int space = this->Height() - textHeight - 5;
        const int buttonHeight = space / perColumn;
        const int topMargin = textHeight + 1 + (space % perColumn) / 2;
        for (int i = 0; i < count; ++i) {
            Button* button = m_buttons[i];
            button->SetBounds((i / perColumn) * buttonWidth + 8,
                              (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                              buttonHeight);
            button->show();
        }
    }

    void CMEnabledChanged() override
    {
        Box::CMEnabledChanged();
        for (Button* button : m_buttons)
            button->SetEnabled(this->Enabled());
    }
    void CMFontChanged() override
    {
        Box::CMFontChanged();
        LayOutButtons();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        Box::resizeEvent(event);
        LayOutButtons();
    }

    TStringList* m_items;
    QList<Button*> m_buttons;
    int m_itemIndex = -1;

private:
    // The form's items arrive without side effects; the buttons are built at
    // the end of loading.
    void ItemsChanged()
    {
        if (this->IsLoading())
            return;
        const int count = ButtonCount();
        if (m_itemIndex >= count)
            m_itemIndex = count - 1;
        RebuildButtons();
    }

    int m_maxButtons;
    int m_columns = 1;
};
