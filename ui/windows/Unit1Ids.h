#pragma once

// Resource identifiers of the form description of TForm1.
#define IDD_FORM1 100
#define IDC_EDIT1 101
#define IDC_BUTTON1 102
#define IDC_MEMO1 103
#define IDC_LABEL1 104
