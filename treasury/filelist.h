#pragma once
// A list of the files of one folder, as the window's file lists show them: the names in order,
// several selectable at once. Refresh() reads the folder again.
#include <QListWidget>
#include <QString>

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // Points the list at a folder and lists it.
    void setPath(const QString& folder);
    QString path() const { return m_path; }
    // Lists the folder's files again (none when it is missing).
    void Refresh();
    // The names listed, in order.
    QStringList names() const;

private:
    QString m_path;
};
