// The pins of a device: a vector of pinStruct that is laid out on first use. The database scan
// leaves each device's pin lines in the device list's text (shared by the devices of one list)
// and the table replays them (names, then the family's capabilities, pin by pin) the first time
// anything looks at a pin, so a scanned device that is never opened holds no pin records.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"

class CDev_Parent;

class PinTable {
public:
    explicit PinTable(CDev_Parent& owner) : owner_(owner) {}
    PinTable(const PinTable&) = delete;
    PinTable& operator=(const PinTable&) = delete;

    using iterator = std::vector<pinStruct>::iterator;
    using const_iterator = std::vector<pinStruct>::const_iterator;

    std::size_t size() const { return Pins().size(); }
    bool empty() const { return Pins().empty(); }
    pinStruct& operator[](std::size_t i) { return Pins()[i]; }
    const pinStruct& operator[](std::size_t i) const { return Pins()[i]; }
    pinStruct& front() { return Pins().front(); }
    pinStruct& back() { return Pins().back(); }
    iterator begin() { return Pins().begin(); }
    iterator end() { return Pins().end(); }
    const_iterator begin() const { return Pins().begin(); }
    const_iterator end() const { return Pins().end(); }
    // The pins as a vector, for a copy or a comparison.
    operator const std::vector<pinStruct>&() const { return Pins(); }

    // Replaces the pins, as a vector's assign does; nothing is laid out or replayed.
    void assign(std::size_t count, const pinStruct& pin);
    void clear();

    // `count` pins, laid out by the owner's LayoutPins on first use.
    void Defer(int count);
    // The pin lines of the device list (`lines`, inside the buffer `owner` keeps), replayed after
    // the layout.
    void DeferLines(std::shared_ptr<const char[]> owner, std::string_view lines);
    // Whether the pins are still to be made.
    bool Deferred() const { return deferredCount_ >= 0; }

private:
    std::vector<pinStruct>& Pins() const;
    void Make() const;

    CDev_Parent& owner_;
    mutable std::vector<pinStruct> pins_;
    mutable int deferredCount_ = -1;
    mutable std::shared_ptr<const char[]> textOwner_;
    mutable std::string_view lines_;
};
