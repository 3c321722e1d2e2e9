// CFilterDialog: "Category Filters": the filter combo box, the new / remove / rename buttons
// and the "Categories" check-box tree, over CFilterDialogModel. In the low-resolution
// landscape layout OK and Cancel stand on the right.
#pragma once

#include "views/filters/filterdialogmodel.h"

#include <QDialog>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

class CFilterDialog : public QDialog
{
public:
    CFilterDialog(const QList<CFilterCategoryItem> &filters, const QStringList &categoryNames, IUi &ui,
                  bool landscape, QWidget *parent = nullptr);

    // The working filters, the selected filter's ticks stored (take after OK).
    QList<CFilterCategoryItem> result() { return m_model.result(); }

private:
    QWidget *buttonRow();
    void fillCombo();
    void fillTree();
    void newFilter();
    void removeFilter();
    void renameFilter();
    // The "New Name" question; empty when cancelled.
    QString askName(const QString &start);

    CFilterDialogModel m_model;
    QComboBox *m_combo = nullptr;
    QTreeWidget *m_tree = nullptr;
    QTreeWidgetItem *m_branch = nullptr;
    bool m_filling = false;
};
