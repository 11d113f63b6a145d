// The names of the product classes, put beside products here rather than by a join: the engine looks a class up once
// for every product, which takes several times as long as reading the products.
#pragma once

#include "reports/frame/group_key.h"
#include "reports/frame/records_by_code.h"

class ProductClasses {
public:
    ProductClasses(); // reads them all: a shop has a few

    // The name of the class with this code, or Null where no class has it. A code finds its class as the engine's
    // equality does, regardless of the case of its Latin letters.
    CellValue nameOf(const QString& code) const;
    // Replaces the class code at `position` of each row by that class's name, as nameOf() finds it; a class named ""
    // stays apart from none, as the engine's join keeps them.
    void name(ReportRows& rows, int position) const;
    // The same for a key's values.
    void name(GroupKey& key, int position) const;

private:
    RecordsByCode m_classes;
    int m_name = m_classes.fieldOf("name");
};
