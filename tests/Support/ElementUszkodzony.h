#pragma once
// An element whose stream carries a property no element can read back: a damaged undo snapshot.
#include "Encje/TElement.h"
#include "Platforma/Strumien.h"

class TElementUszkodzony : public TElement {
public:
    using TElement::TElement;
    void WriteProperties(TWriter& W) const override {
        TElement::WriteProperties(W);
        W.WriteIntegerProp("SNieznana", 1);
    }
};
