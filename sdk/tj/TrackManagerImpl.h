/*
 * Declares the interface through which tracking events reach a platform's code: payments and named
 * events must be implemented, while `init` and the three ad calls do nothing unless overridden.
 */
#pragma once

#include "sdk/tj/EventAttributes.h"

#include <string>

namespace zuviru::track {

/// What a platform does with the events of `TrackManager`.
class TrackManagerImpl {
public:
    // Only declared here. The platform's own source file defines it, so a program can link just
    // one such file.
    static TrackManagerImpl* getInstance();
    virtual ~TrackManagerImpl() = default;

    virtual void init() {}
    virtual void pay(double money, double coins, int source, const char* currency) = 0;
    virtual void pay(double money, const char* item, int count, double price, int source, const char* currency) = 0;
    virtual void event(const std::string& name, const char* label) = 0;
    virtual void event(const std::string& name, const EventAttributes& attributes) = 0;
    virtual void adShow(const std::string&, const std::string&, const std::string&, const std::string&) {}
    virtual void adSelfShow(const std::string&, const std::string&, const std::string&, const std::string&) {}
    virtual void adClicked(const std::string&, const std::string&, const std::string&, const std::string&) {}
};

} // namespace zuviru::track
