// A service that the program reaches through one accessor, so that tests and tools can put their own in its place.
#pragma once

#include <QtGlobal>

#include <utility>

namespace sys {

// While it lives, `service` is what the accessor of that kind of service gives.
template <class Service>
class Override {
public:
    explicit Override(Service& service) : m_previous(std::exchange(s_current, &service)) {}
    ~Override() { s_current = m_previous; }
    Q_DISABLE_COPY_MOVE(Override)

    // For the accessor: the override in force, or else the real service.
    static Service& valueOr(Service& real) { return s_current ? *s_current : real; }

private:
    static inline Service* s_current = nullptr;
    Service* m_previous;
};

} // namespace sys
