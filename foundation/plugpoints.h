#pragma once

#include <QString>
#include <QStringList>

// Named plug points of a struct of services or hooks. Next to the struct,
//
//     #define ORLYN_THING_SERVICES(X) X(first) X(second)
//     ORLYN_PLUG_POINTS(ThingServices, ORLYN_THING_SERVICES)
//
// gives `ThingServicesPlugs::empty(services)`, the names of the members left
// empty, in the list's order. A member added to the struct and not to the
// list fails to compile (the mirror of the listed members must be exactly as
// large as the struct), and so does a listed name the struct does not have.

#define ORLYN_PLUG_LISTED_MEMBER(name) decltype(PlugStruct::name) name;
#define ORLYN_PLUG_NAME_IF_EMPTY(name)                                                                             \
    if (!plugs.name)                                                                                               \
        out << QStringLiteral(#name);

#define ORLYN_PLUG_POINTS(Struct, LIST)                                                                            \
    namespace Struct##Plugs {                                                                                      \
    using PlugStruct = Struct;                                                                                     \
    struct Listed                                                                                                  \
    {                                                                                                              \
        LIST(ORLYN_PLUG_LISTED_MEMBER)                                                                             \
    };                                                                                                             \
    static_assert(sizeof(Listed) == sizeof(Struct), #Struct " has a member its plug-point list does not name");    \
    inline QStringList empty(const Struct &plugs)                                                                  \
    {                                                                                                              \
        QStringList out;                                                                                           \
        LIST(ORLYN_PLUG_NAME_IF_EMPTY)                                                                             \
        return out;                                                                                                \
    }                                                                                                              \
    }
