// The folder tree of one path as an indented list: the root, every folder on
// the way down, the current folder and its sub-folders, each with a small
// folder picture. Opening an entry (double-click or Enter) changes the
// process's current folder, reads the result back and rebuilds the list. A
// label can show the current path, shortened to fit.
#pragma once

#include "label.h"
#include "picture.h"
#include "zkvlistbox.h"

/// Flat list of the folders from / down to the current one and its sub-folders.
class TZKVDirListBox : public TZKVCustomListBox {
    Q_OBJECT
    Q_PROPERTY(TLabel* DirLabel READ DirLabel WRITE SetDirLabel)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)
    // What the form does not set: the list's own rows, style and order.
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems STORED false)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle STORED false)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted STORED false)

public:
    explicit TZKVDirListBox(QWidget* parent = nullptr);
    ~TZKVDirListBox() override;

    // The current folder as the system returns it ("/home/ann/notes"). Names
    // that are not valid UTF-8 keep their bytes: see FileNames::Decode.
    QString Directory() const { return m_directory; }
    // The mount point holding Directory: the drive, on this system.
    QString Drive() const;
    // Makes `path` (absolute, or relative to Directory) the current folder and
    // rebuilds the list; fails with EInOutError, naming the folder, and then
    // leaves the list, Directory and the process's folder as they were.
    Q_INVOKABLE virtual void OpenDirectory(const QString& path);
    // Called by a bound drive combo box when the user picks a drive (a mount
    // point): moves to it unless Directory is already on it.
    Q_INVOKABLE void DriveSelected(const QString& drive);
    // The folder entry `index` stands for; empty past the last entry.
    Q_INVOKABLE QString ItemPath(int index) const;

    TLabel* DirLabel() const { return m_dirLabel; }
    void SetDirLabel(TLabel* value);
    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }

    // Whether the volume of Directory keeps and tells apart the case of names.
    bool PreserveCase() const { return m_preserveCase; }
    bool CaseSensitive() const { return m_caseSensitive; }
    // The three folder pictures: the root and the folders above, the current
    // one, and the sub-folders.
    const TPicture* OpenBitmap() const { return m_openBitmap; }
    const TPicture* CurrentBitmap() const { return m_currentBitmap; }
    const TPicture* ClosedBitmap() const { return m_closedBitmap; }

protected:
    void Notification(TComponent* component, Vcl::TOperation operation) override;
    void CreateWnd() override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void DblClick() override;
    void KeyPress(QChar& Key) override;
    void CMFontChanged() override;

    virtual void DirectoryChanged();
    virtual void LoadFolderBitmaps();
    virtual void RebuildList();

private:
    void EnterFolder(const QString& folder);
    void OpenSelected();
    void UpdateDirLabel();
    void FitItemHeight();
    bool SameName(const QString& a, const QString& b) const;
    QString DisplayText(int index) const;
    int IndentOf(int index) const;

    TLabel* m_dirLabel = nullptr;
    bool m_preserveCase = true;
    bool m_caseSensitive = true;
    TPicture* m_closedBitmap = nullptr;
    TPicture* m_openBitmap = nullptr;
    TPicture* m_currentBitmap = nullptr;
    QString m_directory;
    TNotifyEvent m_onChange;
};
