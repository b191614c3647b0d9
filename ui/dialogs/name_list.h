#pragma once

#include <QComboBox>
#include <QStringList>

namespace lajota::dialogs {

// A drop-down list of players' names in the table's colours: an ivory field
// with dark text and a wooden button, and the hand cursor. Names are shown as
// plain text, exactly as they were typed.
class NameList : public QComboBox {
    Q_OBJECT

public:
    explicit NameList(QWidget* parent = nullptr);

    // The names in their order, each once, with `first` in front and chosen.
    void setNames(const QString& first, const QStringList& others);
    QStringList names() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lajota::dialogs
