// The family factory: the family strings of Package.txt and the class each one makes.
#pragma once

#include <span>
#include <string>
#include <string_view>

class CDev_Parent;

struct FamilyEntry {
    std::string_view name;   // family string, compared without regard to case
    CDev_Parent* (*make)();  // a new object of the family's class; the caller owns it
};

// Every family, in the order the strings are tried.
std::span<const FamilyEntry> FamilyTable();

// A new object of the family's class, nullptr for an unknown string.
CDev_Parent* MakeFamilyDevice(const std::string& family);
