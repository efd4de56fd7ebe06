#pragma once
// The run table: one row per step of the run, five columns of numbers in the
// default conversion. The model only grows between runs, so new steps are
// appended as rows and no widget exists per row; the texts are made when the
// view asks for them.
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <cstdint>

#include "core/thermo/thermo_model.h"

namespace orrimax::thermo {

class RunTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RunTableModel(const ThermoModel& model, QObject* parent = nullptr);
    // Brings the rows and headings up to the model's run.
    void follow();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ThermoModel& model_;
    int shownRows_ = 0;
    std::uint64_t shownRun_ = 0;
    bool headings_ = false;
};

// The run table's headings, broken only between words onto as many lines as
// they need: "(J/K)" stays whole where the text layout would break it after
// the slash. The model's heading texts stay as they are.
class RunHeadingView : public QHeaderView {
    Q_OBJECT
public:
    explicit RunHeadingView(QWidget* parent = nullptr);
    // `text` broken into lines at its blanks, each as long as fits `width`.
    static QString lines(const QString& text, const QFontMetrics& metrics, int width);
    // `text` as section `section` shows it.
    QString shownText(int section, const QString& text) const;
    // The height that shows the headings `texts`, one per section, whole.
    int neededHeight(const QStringList& texts) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override;

private:
    static constexpr int kMargin = 4;
    int room(int section) const;
};

class RunTableView : public QTableView {
    Q_OBJECT
public:
    RunTableView(const ThermoModel& model, QWidget* parent = nullptr);
    RunTableModel* rows() const { return model_; }
    // The five columns share the list's width.
    void shareWidth();

private:
    RunTableModel* model_;
};

}  // namespace orrimax::thermo
