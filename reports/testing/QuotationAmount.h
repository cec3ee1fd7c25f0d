#pragma once

class CProject;

// The amount the quotation must total for the project's units, from its loaded price list:
// each line's count times its unit price and ratio, a combination without its own record
// priced from its modules. Worked out apart from the quotation's writer, as a buyer would.
double PricedUnitAmount(const CProject& project);
