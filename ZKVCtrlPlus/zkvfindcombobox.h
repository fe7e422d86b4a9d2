// The flat combo box that completes what is typed from its items: after each
// edit it appends the rest of the first item that begins with the text and
// selects the appended part, so that the next key either keeps the
// suggestion or types over it. Deleting never completes.
#pragma once

#include "zkvcombobox.h"

/// Flat combo box that completes what is typed from its list.
class TZKVFindComboBox : public TZKVComboBox {
    Q_OBJECT
    Q_PROPERTY(quint16 MinLengthComplete READ MinLengthComplete WRITE SetMinLengthComplete)

public:
    explicit TZKVFindComboBox(QWidget* parent = nullptr);

    // Shorter text is left as typed.
    quint16 MinLengthComplete() const { return m_minLengthComplete; }
    void SetMinLengthComplete(quint16 value) { m_minLengthComplete = value; }
    // The virtual key code of the latest key pressed in the box.
    quint16 LastKey() const { return m_lastKey; }

protected:
    // OnKeyDown first; the key as the handler left it is the one remembered,
    // so a handler that clears it stops the completion.
    void KeyDown(quint16& Key, Vcl::TShiftState Shift) override;
    void Change() override;

private:
    void Complete();
    // The first item that begins with `text`, ignoring the case of a to z; -1 for none.
    int FindPrefix(const QString& text) const;

    quint16 m_lastKey = 0;
    quint16 m_minLengthComplete = 0;
};
