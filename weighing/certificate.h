#pragma once
// The weighing certificate of a truck-scale pass, shown in a frame on the receipts page.
#include <QFrame>

class FlexGrid;

class WeighingCertificate : public QFrame {
    Q_OBJECT
public:
    explicit WeighingCertificate(QWidget* parent = nullptr);

    // The certificate button: the certificate of the pass selected in `grid`.
    void Cmd계량증명서_Click(const FlexGrid& grid);
};
