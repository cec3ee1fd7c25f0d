#pragma once

#include <QLabel>

// A picture file shown fitted into a fixed box on the dialogs' light face; an empty or
// unreadable file shows an empty box.
class CUnitPicture : public QLabel
{
    Q_OBJECT
public:
    explicit CUnitPicture(QSize box, QWidget* parent = nullptr);

    void SetPicture(const QString& path);
    QString Picture() const { return m_szPath; }

private:
    QString m_szPath;
};
