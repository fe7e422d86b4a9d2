// A drop-down list of the machine's drives (mounted file systems), each with
// a picture of its kind and its mount point, then the volume label or the
// network source. A directory list box bound through DirList moves to the
// drive the user picks.
#pragma once

#include "drives.h"
#include "picture.h"
#include "zkvcombobox.h"
#include "zkvdirlistbox.h"

#include <memory>

/// Flat combo box of the mounted file systems.
class TZKVDriveComboBox : public TZKVCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(TZKVTextCase TextCase READ TextCase WRITE SetTextCase)
    Q_PROPERTY(TZKVDirListBox* DirList READ DirList WRITE SetDirList)
    // What the form does not set: the entries are the machine's drives.
    Q_PROPERTY(TZKVCustomComboBox::TStyles Styles READ Styles WRITE SetStyles STORED false)
    Q_PROPERTY(TCustomComboBox::TComboBoxStyle Style READ Style WRITE SetStyle STORED false)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems STORED false)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight STORED false)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)

public:
    enum TZKVTextCase : int { ptLowerCase, ptUpperCase };
    Q_ENUM(TZKVTextCase)

    explicit TZKVDriveComboBox(QWidget* parent = nullptr);

    TZKVTextCase TextCase() const { return m_textCase; }
    // Rebuilds the entries in the new case and selects Drive again, which
    // fires OnChange, even for the same value.
    void SetTextCase(TZKVTextCase value);
    TZKVDirListBox* DirList() const { return m_dirList; }
    // Only binds: the list box stays where it is until the user picks a drive.
    void SetDirList(TZKVDirListBox* value);

    // The mount point of the current drive as the system spells it, whatever
    // TextCase shows; empty for none.
    QString Drive() const { return m_drive; }
    // Makes `drive` (a mount point, or empty for none) the current drive,
    // selects its entry if it has one and fires OnChange; the current drive
    // again does nothing while its entry is selected. The bound list box is
    // not moved.
    Q_INVOKABLE void SelectDrive(const QString& drive);
    // The mount point entry `index` stands for; empty past the last entry.
    Q_INVOKABLE QString ItemDrive(int index) const;

    const TPicture* FloppyBitmap() const { return m_floppyBitmap.get(); }
    const TPicture* HardBitmap() const { return m_hardBitmap.get(); }
    const TPicture* NetworkBitmap() const { return m_networkBitmap.get(); }
    const TPicture* CDRomBitmap() const { return m_cdRomBitmap.get(); }
    const TPicture* RamBitmap() const { return m_ramBitmap.get(); }

protected:
    virtual void BuildDriveList();

    void Notification(TComponent* component, Vcl::TOperation operation) override;
    void CreateWnd() override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void CNCommand(int code) override;
    void Click() override;
    void CMFontChanged() override;

private:
    TPicture* PictureOf(TDriveType kind) const;
    QString EntryText(const TMountedVolume& volume, TDriveType kind) const;
    void AddEntry(const TMountedVolume& volume);
    int IndexOfDrive(const QString& drive) const;
    void FitItemHeight();
    int DrawPicture(QPainter& canvas, int index, QRect rect);
    void DrawEntryText(QPainter& canvas, int index, QRect rect);

    TZKVDirListBox* m_dirList = nullptr;
    QString m_drive;
    TZKVTextCase m_textCase = ptLowerCase;
    std::unique_ptr<TPicture> m_floppyBitmap;
    std::unique_ptr<TPicture> m_hardBitmap;
    std::unique_ptr<TPicture> m_networkBitmap;
    std::unique_ptr<TPicture> m_cdRomBitmap;
    std::unique_ptr<TPicture> m_ramBitmap;
};
