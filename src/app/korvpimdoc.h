// CKorvPIMDoc: the organizer's one document. It holds nothing: every item lives in the view
// and in the side files. It is never saved or loaded.
#pragma once

#include <QObject>

class CKorvPIMDoc : public QObject
{
    Q_OBJECT
public:
    explicit CKorvPIMDoc(QObject *parent = nullptr) : QObject(parent) {}
    // A new, empty document: nothing to do beyond existing.
    bool onNewDocument() { return true; }
};
