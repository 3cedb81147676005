#pragma once

namespace ol {
class OLCustomizationProperties;
}

namespace ol::sample {

/// Gives a module the name, logo, words and colours of an imagined customer.
void customizeForSampleCustomer(OLCustomizationProperties& customization);

} // namespace ol::sample
