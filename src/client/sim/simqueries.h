#pragma once

#include <QtGlobal>

// Counts the queries the product asks of the client, by "Class::method".
namespace SimQueries {

void hit(const char* name); // name: a string literal
quint64 count(const char* name);
quint64 total();
void clear();

} // namespace SimQueries
