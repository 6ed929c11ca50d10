#pragma once

namespace Brackenvow
{

class AssetCatalogue;
class TemplateLibrary;

/// The four creatures' shells, the bar above a creature, and the floating health number.
void RegisterWorldTemplates(TemplateLibrary& templates, const AssetCatalogue& catalogue);

} // namespace Brackenvow
