#pragma once
// One undo snapshot: the complete state of a project, a well or an element in its component
// stream, kept compressed. Any other component gives an empty snapshot.
#include <QByteArray>

class TComponent;

class TKrok {
public:
    explicit TKrok(const TComponent* Component);

    // The bytes kept (compressed).
    const QByteArray& Bin() const { return FBin; }
    bool Pusty() const { return FBin.isEmpty(); }
    // The component read back from the snapshot, owner-less (class from the stream); null for an
    // empty snapshot. A stream that cannot be read raises EReadError.
    TComponent* Czytaj() const;

private:
    QByteArray FBin;
};
