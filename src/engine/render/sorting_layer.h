#pragma once

namespace kolvar {

/// See-through things are drawn layer by layer, then by sorting order, then from back to front.
enum class SortingLayer { Background, Buildings, Default, Foreground };

}  // namespace kolvar
