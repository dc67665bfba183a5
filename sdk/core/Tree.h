// The name of a JSON or XML tree, for headers that only pass one on. Json.h has the rest.
#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

namespace zuviru {

using Tree = boost::property_tree::ptree;

} // namespace zuviru
